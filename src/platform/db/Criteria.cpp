/*
 * Turns a search condition written as text into a tree of nodes and uses that tree in two ways:
 * testing a row in C++ or writing an equivalent SQL condition. Parser builds the tree, or like()
 * and equals() build a small one directly, and after that it is read only. For a test, eval()
 * walks the tree with a callback that supplies column values, and leaves every ordering decision
 * to compareValues(). For SQL, sqlOf() walks the same tree and gives up on the whole condition as
 * soon as one part has no exact counterpart, so a caller needs matches() as the fallback. Both
 * paths must agree on Null, booleans and dates, so a change to one of them usually needs the same
 * change in the other.
 */
#include "platform/db/Criteria.h"
#include "platform/db/DbError.h"
#include "platform/db/HuCollation.h"
#include "platform/db/JetPattern.h"
#include "platform/db/Value.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <vector>

namespace db {

// One node of the tree. The kind decides which of the other fields mean anything, and children are
// pointers to const, so copies of a Criteria can share subtrees.
struct Criteria::Node {
    enum class Kind { Or, And, Not, Compare, Like, IsNull, Between, Column, Literal };
    Kind kind;
    QString op;      // Compare: = <> < > <= >=
    bool negated = false; // Like, IsNull, Between
    QString column;  // Column
    QVariant literal; // Literal
    // The order is fixed by kind: Or, And and Compare hold left and right, Like holds value and
    // pattern, Between holds value, lower and upper bound, Not and IsNull hold one child. eval()
    // and sqlOf() index by these positions without checking the size.
    std::vector<std::shared_ptr<const Node>> kids;
    std::shared_ptr<const JetPattern> pattern; // Like with a pattern written in it
};

namespace {

using NodeP = std::shared_ptr<const Criteria::Node>;
using Node = Criteria::Node;

// A pattern written in the criteria is compiled once, with it.
void compilePattern(Node& like)
{
    // Reads the second child, so the children must be set before the call. A pattern taken from a
    // column, or a Null one, stays uncompiled: eval() handles the first with jetLike() and returns
    // unknown for the second.
    const Node& p = *like.kids[1];
    if (p.kind == Node::Kind::Literal && !isNullValue(p.literal))
        like.pattern = std::make_shared<JetPattern>(p.literal.toString());
}

bool isNumeric(const QVariant& v)
{
    return isNumberType(v.typeId()) || v.typeId() == QMetaType::Bool;
}

// A true boolean counts as -1, the same number the parser gives for the word True, so a boolean
// column compared with True is equal. With 1 here that comparison would fail.
double numberOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    return v.toDouble();
}

bool isDateLike(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// Brings a value to a date with time so that dates, timestamps and texts can be ordered together;
// a plain date becomes midnight. An invalid result means the value is no date, which
// compareValues() reports as not comparable.
QDateTime dateTimeOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString s = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A text that does not fit the full form is read by its first ten characters alone:
    // "2024-03-15 10:30" has no seconds, so it becomes 2024-03-15 at midnight.
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

// Recursive descent with one method per level, from loosest to tightest: OR, AND, NOT, comparison,
// operand. The position m_i is shared by all of them, and each method leaves it just after what it
// consumed.
class Parser {
public:
    explicit Parser(const QString& text) : m_s(text) {}

    NodeP parseAll()
    {
        NodeP n = parseOr();
        // Text left over after a complete condition is an error. This is what rejects a chained "a
        // = b = c": the comparison level takes one operator and returns.
        skipSpace();
        if (m_i < m_s.size())
            fail();
        return n;
    }

private:
    [[noreturn]] void fail()
    {
        throw DbError(DbError::Kind::Query, QStringLiteral("Hibás keresési feltétel: %1").arg(m_s));
    }

    void skipSpace()
    {
        while (m_i < m_s.size() && m_s.at(m_i).isSpace())
            ++m_i;
    }

    // Consumes the word only when it stands whole, so a name such as ORDER is not taken for OR. On
    // a mismatch only white space has been skipped, so the caller can try another word at the same
    // place.
    bool keyword(const char* word)
    {
        skipSpace();
        const QString w = QString::fromLatin1(word);
        if (m_s.mid(m_i, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype end = m_i + w.size();
        if (end < m_s.size() && (m_s.at(end).isLetterOrNumber() || m_s.at(end) == QLatin1Char('_')))
            return false;
        m_i = end;
        return true;
    }

    bool symbol(const QString& sym)
    {
        skipSpace();
        if (m_s.mid(m_i, sym.size()) == sym) {
            m_i += sym.size();
            return true;
        }
        return false;
    }

    NodeP make(Node::Kind k, std::vector<NodeP> kids = {})
    {
        auto n = std::make_shared<Node>();
        n->kind = k;
        n->kids = std::move(kids);
        return n;
    }

    // Repeated operators group to the left, and each side is a complete AND chain: "a OR b AND c"
    // becomes Or(a, And(b, c)).
    NodeP parseOr()
    {
        NodeP left = parseAnd();
        while (keyword("OR"))
            left = make(Node::Kind::Or, {left, parseAnd()});
        return left;
    }

    NodeP parseAnd()
    {
        NodeP left = parseNot();
        while (keyword("AND"))
            left = make(Node::Kind::And, {left, parseNot()});
        return left;
    }

    // Sits above the comparison level, so "NOT x = 5" negates the whole comparison and not x. The
    // recursion lets NOT be repeated.
    NodeP parseNot()
    {
        if (keyword("NOT"))
            return make(Node::Kind::Not, {parseNot()});
        return parseComparison();
    }

    NodeP parseComparison()
    {
        NodeP left = parseOperand();
        skipSpace();
        // Two-character operators come before their one-character beginnings. If "<" were tried
        // first, "x <= 5" would leave "=" where an operand is expected and fail.
        for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
            if (symbol(QString::fromLatin1(op))) {
                auto n = std::make_shared<Node>();
                n->kind = Node::Kind::Compare;
                n->op = QString::fromLatin1(op);
                n->kids = {left, parseOperand()};
                return n;
            }
        }
        const qsizetype save = m_i;
        // Here NOT follows the left operand, as in "x NOT LIKE ...". It is stored in the node's
        // negated flag, and only LIKE or BETWEEN may follow it; anything else is a parse error.
        bool neg = keyword("NOT");
        if (keyword("LIKE")) {
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::Like;
            n->negated = neg;
            n->kids = {left, parseOperand()};
            compilePattern(*n);
            return n;
        }
        if (keyword("BETWEEN")) {
            // The bounds are read as operands and the AND between them is consumed here, before
            // parseAnd() can see it. So "x BETWEEN 1 AND 5 AND y = 2" ends the range at 5 and
            // joins the rest as a second condition.
            NodeP lo = parseOperand();
            if (!keyword("AND"))
                fail();
            NodeP hi = parseOperand();
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::Between;
            n->negated = neg;
            n->kids = {left, lo, hi};
            return n;
        }
        if (neg) {
            m_i = save;
            fail();
        }
        if (keyword("IS")) {
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::IsNull;
            n->negated = keyword("NOT");
            if (!keyword("NULL"))
                fail();
            n->kids = {left};
            return n;
        }
        // No operator followed: the result is a bare column or literal, or a condition that stood
        // in parentheses.
        return left;
    }

    // Expects m_i on the opening quote and leaves it after the closing one. A doubled quote stands
    // for one, so 'it''s' gives it's; the other kind of quote needs no doubling. Reaching the end
    // of the text without a closing quote is an error.
    QString quoted(QChar q)
    {
        QString out;
        ++m_i;
        while (m_i < m_s.size()) {
            const QChar c = m_s.at(m_i++);
            if (c == q) {
                if (m_i < m_s.size() && m_s.at(m_i) == q) {
                    out.append(q);
                    ++m_i;
                    continue;
                }
                return out;
            }
            out.append(c);
        }
        fail();
    }

    NodeP literal(const QVariant& v)
    {
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Literal;
        n->literal = v;
        return n;
    }

    NodeP column(const QString& name)
    {
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Column;
        n->column = name;
        return n;
    }

    NodeP parseOperand()
    {
        skipSpace();
        if (m_i >= m_s.size())
            fail();
        const QChar c = m_s.at(m_i);
        // Parentheses restart at the loosest level, which is how a whole OR condition can stand
        // inside an AND.
        if (c == QLatin1Char('(')) {
            ++m_i;
            NodeP n = parseOr();
            if (!symbol(QStringLiteral(")")))
                fail();
            return n;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return literal(quoted(c));
        if (c == QLatin1Char('#')) {
            const qsizetype end = m_s.indexOf(QLatin1Char('#'), m_i + 1);
            if (end < 0)
                fail();
            const QString text = m_s.mid(m_i + 1, end - m_i - 1).trimmed();
            m_i = end + 1;
            // The form with a time is tried first, then the plain date. A plain date stays a QDate
            // instead of becoming midnight, because comparand() accepts only a QDate for date
            // columns.
            QDateTime dt = QDateTime::fromString(text, QStringLiteral("M/d/yyyy H:mm:ss"));
            if (!dt.isValid()) {
                const QDate d = QDate::fromString(text, QStringLiteral("M/d/yyyy"));
                if (!d.isValid())
                    fail();
                return literal(d);
            }
            return literal(dt);
        }
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            qsizetype j = m_i + 1;
            while (j < m_s.size() && (m_s.at(j).isDigit() || m_s.at(j) == QLatin1Char('.')))
                ++j;
            bool ok = false;
            const double d = m_s.mid(m_i, j - m_i).toDouble(&ok);
            if (!ok)
                fail();
            m_i = j;
            return literal(d);
        }
        QString name;
        // Each turn reads one part of a dotted name and overwrites the previous one, so
        // Orders.[Name] yields Name. The words True, False and Null are recognised only without
        // brackets; [True] remains a column.
        for (;;) {
            skipSpace();
            if (m_i < m_s.size() && m_s.at(m_i) == QLatin1Char('[')) {
                const qsizetype end = m_s.indexOf(QLatin1Char(']'), m_i + 1);
                if (end < 0)
                    fail();
                name = m_s.mid(m_i + 1, end - m_i - 1);
                m_i = end + 1;
            } else {
                const qsizetype start = m_i;
                while (m_i < m_s.size() && (m_s.at(m_i).isLetterOrNumber() || m_s.at(m_i) == QLatin1Char('_')))
                    ++m_i;
                if (m_i == start)
                    fail();
                name = m_s.mid(start, m_i - start);
                if (name.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                    return literal(-1.0);
                if (name.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                    return literal(0.0);
                if (name.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0)
                    return literal(QVariant());
            }
            // table.column: the column counts
            if (m_i < m_s.size() && m_s.at(m_i) == QLatin1Char('.')) {
                ++m_i;
                continue;
            }
            return column(name);
        }
    }

    QString m_s;
    qsizetype m_i = 0;
};

// Only columns and literals have a value. Any other node used as an operand gives an empty
// QVariant, which counts as Null.
QVariant evalOperand(const Node& n, const std::function<QVariant(const QString&)>& value)
{
    if (n.kind == Node::Kind::Column)
        return value(n.column);
    if (n.kind == Node::Kind::Literal)
        return n.literal;
    return QVariant();
}

// Three-valued logic: -1 unknown (Null), 0 false, 1 true.
int eval(const Node& n, const std::function<QVariant(const QString&)>& value)
{
    switch (n.kind) {
    case Node::Kind::Or: {
        // A true side settles the result even when the other is unknown. Without one, the result
        // is false only if both sides are false: unknown OR false stays unknown.
        const int a = eval(*n.kids[0], value);
        if (a == 1)
            return 1;
        const int b = eval(*n.kids[1], value);
        if (b == 1)
            return 1;
        return (a == 0 && b == 0) ? 0 : -1;
    }
    case Node::Kind::And: {
        // The mirror of OR: one false side gives false even beside an unknown, and true needs both
        // sides true.
        const int a = eval(*n.kids[0], value);
        if (a == 0)
            return 0;
        const int b = eval(*n.kids[1], value);
        if (b == 0)
            return 0;
        return (a == 1 && b == 1) ? 1 : -1;
    }
    case Node::Kind::Not: {
        const int a = eval(*n.kids[0], value);
        // Unknown stays unknown under negation; otherwise 1 and 0 change places.
        return a < 0 ? -1 : 1 - a;
    }
    case Node::Kind::Compare: {
        bool ok = false;
        const int c = compareValues(evalOperand(*n.kids[0], value), evalOperand(*n.kids[1], value), &ok);
        if (!ok)
            return -1;
        bool r = false;
        if (n.op == QLatin1String("=")) r = c == 0;
        else if (n.op == QLatin1String("<>")) r = c != 0;
        else if (n.op == QLatin1String("<")) r = c < 0;
        else if (n.op == QLatin1String(">")) r = c > 0;
        else if (n.op == QLatin1String("<=")) r = c <= 0;
        else if (n.op == QLatin1String(">=")) r = c >= 0;
        return r ? 1 : 0;
    }
    case Node::Kind::Like: {
        const QVariant v = evalOperand(*n.kids[0], value);
        const QVariant p = evalOperand(*n.kids[1], value);
        // Null is tested before negation is applied, so a Null value is unknown for NOT LIKE as
        // well, not a match.
        if (isNullValue(v) || isNullValue(p))
            return -1;
        const bool m = n.pattern ? n.pattern->matches(v.toString()) : jetLike(v.toString(), p.toString());
        return (m != n.negated) ? 1 : 0;
    }
    case Node::Kind::IsNull: {
        const bool isNull = isNullValue(evalOperand(*n.kids[0], value));
        return (isNull != n.negated) ? 1 : 0;
    }
    case Node::Kind::Between: {
        const QVariant v = evalOperand(*n.kids[0], value);
        bool ok1 = false, ok2 = false;
        // Both bounds are inclusive. If either comparison is impossible the whole test is unknown,
        // even when the other bound alone would have ruled the value out.
        const int lo = compareValues(v, evalOperand(*n.kids[1], value), &ok1);
        const int hi = compareValues(v, evalOperand(*n.kids[2], value), &ok2);
        if (!ok1 || !ok2)
            return -1;
        const bool in = lo >= 0 && hi <= 0;
        return (in != n.negated) ? 1 : 0;
    }
    case Node::Kind::Column:
    case Node::Kind::Literal: {
        // A value standing alone as a condition is true when its number is not zero. A text that
        // does not read as a number counts as 0 and is therefore false.
        const QVariant v = evalOperand(n, value);
        if (isNullValue(v))
            return -1;
        return numberOf(v) != 0.0 ? 1 : 0;
    }
    }
    return -1;
}

// Gathers column names in order of first appearance. Duplicates are dropped by exact spelling, so
// two spellings differing in case are both listed.
void collect(const Node& n, QStringList& out)
{
    if (n.kind == Node::Kind::Column && !out.contains(n.column))
        out.append(n.column);
    for (const auto& k : n.kids)
        collect(*k, out);
}

} // namespace

int compareValues(const QVariant& a, const QVariant& b, bool* comparable)
{
    *comparable = false;
    // Every early return gives 0 with comparable still false, so a caller must look at the flag
    // before taking 0 as equality.
    if (isNullValue(a) || isNullValue(b))
        return 0;
    // Dates are checked before numbers, and one date is enough to make both sides be read as
    // dates. A date against the number 5 is therefore not comparable, since "5" is no date.
    if (isDateLike(a) || isDateLike(b)) {
        const QDateTime da = dateTimeOf(a), dbt = dateTimeOf(b);
        if (!da.isValid() || !dbt.isValid())
            return 0;
        *comparable = true;
        return da < dbt ? -1 : (da > dbt ? 1 : 0);
    }
    // One number is enough for a numeric comparison: 10 against the text " 9 " compares as 10 and
    // 9 and gives 1. A text that is not wholly a number makes the pair not comparable.
    if (isNumeric(a) || isNumeric(b)) {
        bool okA = true, okB = true;
        const double x = isNumeric(a) ? numberOf(a) : a.toString().trimmed().toDouble(&okA);
        const double y = isNumeric(b) ? numberOf(b) : b.toString().trimmed().toDouble(&okB);
        if (!okA || !okB)
            return 0;
        *comparable = true;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    *comparable = true;
    return compareHu(a.toString(), b.toString());
}

// A default-constructed criteria has no tree: it matches no row, names no column and cannot become
// SQL. Copies share one tree, which costs little and holds because nodes are not changed once
// built.
Criteria::Criteria() = default;
Criteria::~Criteria() = default;
Criteria::Criteria(const Criteria&) = default;
Criteria& Criteria::operator=(const Criteria&) = default;

Criteria Criteria::parse(const QString& text)
{
    Criteria c;
    c.m_root = Parser(text).parseAll();
    return c;
}

// Builds the nodes directly, so quotes or brackets in the given pattern are never parsed as
// syntax. Its wildcards still work as wildcards.
Criteria Criteria::like(const QString& column, const QString& pattern)
{
    auto col = std::make_shared<Node>();
    col->kind = Node::Kind::Column;
    col->column = column;
    auto lit = std::make_shared<Node>();
    lit->kind = Node::Kind::Literal;
    lit->literal = pattern;
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::Like;
    n->kids = {col, lit};
    compilePattern(*n);
    Criteria c;
    c.m_root = n;
    return c;
}

// The value keeps its own type, which decides how compareValues() treats it. A Null value makes
// the comparison unknown, so it matches no row; it does not find rows where the column is Null.
Criteria Criteria::equals(const QString& column, const QVariant& value)
{
    auto col = std::make_shared<Node>();
    col->kind = Node::Kind::Column;
    col->column = column;
    auto lit = std::make_shared<Node>();
    lit->kind = Node::Kind::Literal;
    lit->literal = value;
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::Compare;
    n->op = QStringLiteral("=");
    n->kids = {col, lit};
    Criteria c;
    c.m_root = n;
    return c;
}

QStringList Criteria::columns() const
{
    QStringList out;
    if (m_root)
        collect(*m_root, out);
    return out;
}

bool Criteria::matches(const std::function<QVariant(const QString&)>& value) const
{
    // Unknown is not a match. For a row where x is Null, both "x = 5" and "NOT x = 5" are unknown,
    // so neither finds it.
    return m_root && eval(*m_root, value) == 1;
}

namespace {

using SqlColumn = Criteria::SqlColumn;
using ColumnOf = std::function<SqlColumn(const QString&)>;

bool isNumberLiteral(const QVariant& v)
{
    return !isNullValue(v) && isNumeric(v);
}

// A column against a literal, as an SQL value that compares as
// compareValues() does, and the literal as its parameter: null when the two
// cannot be compared in SQL. The value is NULL exactly where compareValues()
// says the two are not comparable.
bool comparand(const SqlColumn& col, const QVariant& lit, QString* expr, QVariant* param)
{
    if (isNullValue(lit))
        return false;
    switch (col.second) {
    // Only a text literal is accepted, because compareValues() would compare numerically or by
    // date with any other. The collation is attached to the expression so that the operator put
    // after it uses it.
    case ColumnKind::Text:
        if (lit.typeId() != QMetaType::QString)
            return false;
        *expr = col.first + QStringLiteral(" COLLATE \"HU\"");
        *param = lit.toString();
        return true;
    // SQLite orders a text above every number, so a stray text in a number column would satisfy "x
    // > 5". The CASE turns it into NULL, and the comparison becomes unknown. A boolean literal is
    // bound as -1 or 0.
    case ColumnKind::Integer:
    case ColumnKind::Real:
        if (!isNumberLiteral(lit))
            return false;
        *expr = QStringLiteral("(CASE WHEN typeof(%1) IN ('integer', 'real') THEN %1 END)").arg(col.first);
        *param = numberOf(lit);
        return true;
    // The trip through date() exposes impossible days: '2024-02-30' comes back as '2024-03-01',
    // differs from the stored text and gives NULL. ISO dates order as plain text just as they do
    // by day, hence the binary collation. A literal with a time part is refused.
    case ColumnKind::Date:
        if (lit.typeId() != QMetaType::QDate || !lit.toDate().isValid())
            return false;
        // A stored text whose first ten characters are a real ISO date.
        *expr = QStringLiteral("(CASE WHEN typeof(%1) = 'text' AND date(substr(%1, 1, 10), '+0 days') IS substr(%1, 1, 10)"
                               " THEN substr(%1, 1, 10) END COLLATE BINARY)")
                    .arg(col.first);
        *param = lit.toDate().toString(Qt::ISODate);
        return true;
    default:
        return false;
    }
}

bool sqlOf(const Node& n, const ColumnOf& column, QString& out, QVariantList& params)
{
    switch (n.kind) {
    case Node::Kind::Or:
    case Node::Kind::And: {
        QString a, b;
        // The left side must be converted first: the parameters are bound by position, and their
        // order has to follow the question marks in the finished text.
        if (!sqlOf(*n.kids[0], column, a, params) || !sqlOf(*n.kids[1], column, b, params))
            return false;
        out = QStringLiteral("(%1 %2 %3)").arg(a, n.kind == Node::Kind::Or ? QStringLiteral("OR") : QStringLiteral("AND"), b);
        return true;
    }
    case Node::Kind::Not: {
        QString a;
        if (!sqlOf(*n.kids[0], column, a, params))
            return false;
        out = QStringLiteral("(NOT %1)").arg(a);
        return true;
    }
    case Node::Kind::IsNull: {
        const Node& k = *n.kids[0];
        if (k.kind != Node::Kind::Column)
            return false;
        // Tests the bare column and not the CASE expression of comparand(), which is also NULL for
        // stored values of an unexpected type.
        out = QStringLiteral("(%1 IS %2NULL)").arg(column(k.column).first, n.negated ? QStringLiteral("NOT ") : QString());
        return true;
    }
    case Node::Kind::Compare: {
        const Node* c = n.kids[0].get();
        const Node* l = n.kids[1].get();
        QString op = n.op;
        // Swapping the sides must also turn the operator: 5 < x becomes x > 5, while = and <> stay
        // as they are. Two columns or two literals are refused below.
        if (c->kind == Node::Kind::Literal && l->kind == Node::Kind::Column) {
            std::swap(c, l);
            // the literal on the left: turn the comparison round
            if (op == QLatin1String("<")) op = QStringLiteral(">");
            else if (op == QLatin1String(">")) op = QStringLiteral("<");
            else if (op == QLatin1String("<=")) op = QStringLiteral(">=");
            else if (op == QLatin1String(">=")) op = QStringLiteral("<=");
        }
        if (c->kind != Node::Kind::Column || l->kind != Node::Kind::Literal)
            return false;
        QString expr;
        QVariant param;
        if (!comparand(column(c->column), l->literal, &expr, &param))
            return false;
        out = QStringLiteral("(%1 %2 ?)").arg(expr, op);
        params.append(param);
        return true;
    }
    case Node::Kind::Between: {
        const Node& c = *n.kids[0];
        const Node& lo = *n.kids[1];
        const Node& hi = *n.kids[2];
        if (c.kind != Node::Kind::Column || lo.kind != Node::Kind::Literal || hi.kind != Node::Kind::Literal)
            return false;
        QString e1, e2;
        QVariant p1, p2;
        // Both bounds must suit the column's kind. The two expressions come from the same column,
        // so the first serves for the whole BETWEEN and the second is not used.
        if (!comparand(column(c.column), lo.literal, &e1, &p1) || !comparand(column(c.column), hi.literal, &e2, &p2))
            return false;
        out = QStringLiteral("(%1 %2BETWEEN ? AND ?)").arg(e1, n.negated ? QStringLiteral("NOT ") : QString());
        params.append(p1);
        params.append(p2);
        return true;
    }
    case Node::Kind::Like: {
        const Node& c = *n.kids[0];
        const Node& p = *n.kids[1];
        if (c.kind != Node::Kind::Column || p.kind != Node::Kind::Literal || isNullValue(p.literal))
            return false;
        const SqlColumn col = column(c.column);
        if (col.second != ColumnKind::Text)
            return false;
        // The pattern is bound as written, without translation, so the LIKE function of the
        // connection has to understand the same wildcards as JetPattern.
        out = QStringLiteral("(%1 %2LIKE ?)").arg(col.first, n.negated ? QStringLiteral("NOT ") : QString());
        params.append(p.literal.toString());
        return true;
    }
    case Node::Kind::Column:
    case Node::Kind::Literal:
        return false;
    }
    return false;
}

} // namespace

bool Criteria::toSql(const std::function<SqlColumn(const QString&)>& column, QString* sql, QVariantList* params) const
{
    if (!m_root)
        return false;
    // Results are gathered in locals and handed over only on success. A conversion that fails
    // halfway may already have added parameters, and the caller's variables stay untouched.
    QString out;
    QVariantList values;
    if (!sqlOf(*m_root, column, out, values))
        return false;
    *sql = out;
    *params = values;
    return true;
}

} // namespace db
