#pragma once
// The rule of a field: what typing can make of its value, as data the
// program declares once per field (table and column), and that every place
// where a value of it is made reads: the box that shows it (its key rule),
// the grid's cell, the imports, and the store, which refuses any value that
// typing could not have made, whatever put it into the edit buffer (typing,
// a paste, a drop, a screen reader's text interface, a window's own code).
// Every stored text besides holds to the rule of every text (TextRule.h),
// and is stored composed (NFC).
#include "platform/db/Statement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {

struct Column;

struct FieldRule {
    enum class Characters {
        Any,      // any character that can be typed
        NoDigits, // any but the digits "0" to "9"
        Only      // only the characters of `only`
    };
    QString table;  // as the program reaches it ("Cikkszám", "BEVET")
    QString column;
    Characters characters = Characters::Any;
    // Characters::Only: the characters typing may put in. In a number's
    // field a "-" lets it be negative and a "," lets it have a fraction;
    // a number is digits besides.
    QString only = {};
    // The greatest length in characters, as a box counts them (a character
    // of two units, an emoji, counts two and is never cut in two); for a
    // number, of the number as it shows. `unlimited`: no length of its own
    // (the table's own length holds).
    static constexpr int unlimited = -1;
    int length = unlimited;
    // At the length, commas still go in (a grid's rule): the length counts
    // the characters other than commas.
    bool commasPastLength = false;

    // Whether typing may put the character in (the length aside).
    bool takes(QChar c) const;
};

// Installs the program's table of rules (in the place of any before); a
// field that it does not name has the rule of every text alone.
void setFieldRules(const QList<FieldRule>& rules);
// The rule of a field, without regard to case; nullptr when none is declared.
const FieldRule* fieldRule(const QString& table, const QString& column);

// What is wrong with a value that typing could not have made under `rule`
// (nullptr: no rule of its own), in the words of a refusal; nothing when it
// could. A number: at most 15 digits and finite, whatever its field; no
// minus, no fraction, no more characters as it shows than its rule lets in.
// A text: only the characters of its rule, and no more of them than its
// length. The rule of every text is not asked here (untypeableReason).
std::optional<QString> numberFault(const FieldRule* rule, double number);
std::optional<QString> textFault(const FieldRule& rule, QStringView text);
// The same for a value of the field as a store would take it (a text or a
// number), the rule of every text first.
std::optional<QString> valueFault(const QString& table, const QString& column, const QVariant& value);

// What the user is told of a number too large for a box: "túl nagy szám
// (legfeljebb 15 jegyű lehet)".
QString tooLargeReason();
// Whether a number has more than the 15 digits a box shows (or is not finite).
bool tooLarge(double number);
// What the user is told of a text longer than its field takes: "túl hosszú
// (legfeljebb 50 karakter írható be)".
QString tooLongReason(int length);

// The store's check of the values of a row of `table`, in the form stored:
// every text is composed (NFC) in `values`; a text that typing could not
// have made, or a value its field's rule refuses, is DbError refusedByRule()
// naming its table and column, and nothing is written then. Built once for a write,
// asked of each row it writes.
class StoredValues {
public:
    // Where the values come from: the program, whose own numbers (a sum, a
    // stock) a field's rule holds alone; or outside it (an import's rows),
    // where each value is held as if it had been typed into a box that shows
    // it: any number to the 15 digits a box shows, and finite.
    enum class Origin { Program, Outside };
    // `columns`: the column of each value, in order (values past them are
    // left as they are); an empty name: a value of no one column, held to
    // the rule of every text alone.
    StoredValues(const QString& table, const QStringList& columns, Origin origin = Origin::Program);
    // The values of `fields` (indexes into `columns`).
    StoredValues(const QString& table, const QList<Column>& columns, const QList<int>& fields);
    void check(QVariantList& values) const;
    // The same for values to bind. A value read from a file's row (Param::
    // from()) is checked as SQLite holds it: a text of characters below
    // U+0300 as its bytes, and left to be bound as it stands; any other text
    // is taken as the program's text, checked and composed as above; a text
    // that is no UTF-8 is refused ("nem szöveg").
    void check(Params& values) const;

private:
    struct Field {
        QString column;
        const FieldRule* rule = nullptr;
        bool lineBreaks = false;
    };
    QString m_table;
    std::vector<Field> m_fields;
    Origin m_origin = Origin::Program;
};
} // namespace db
