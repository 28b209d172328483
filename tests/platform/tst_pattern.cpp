// The pattern match of LIKE and of find criteria.
#include "platform/db/Criteria.h"
#include "platform/db/DbError.h"
#include "platform/db/JetPattern.h"

#include <QDate>
#include <QtTest>

// Pins down the matching rules of db::jetLike and db::Criteria with tables of cases. Patterns go
// straight to jetLike; criteria are first parsed from text alone and then matched against one
// fixed row, whose values are fetched by column name through a function; malformed criteria must
// already throw in the parse. Many cases come in pairs, one that matches and a near neighbour that
// does not, so a rule made too loose or too strict fails one of the two.
class TestPattern : public QObject {
    Q_OBJECT

private slots:
    void like_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("prefix, accented capitals") << "ÁRPÁD Kft" << "árp*" << true;
        QTest::newRow("ő and Ő") << "TŐZSDE" << "*ő*" << true;
        // Case is folded, accents are not: "a" and "á" stay different letters.
        QTest::newRow("accents still count") << "arpad" << "árp*" << false;
        QTest::newRow("whole value") << "csavar" << "csavar" << true;
        // The pattern has to use up the whole value; here "ar" is left over.
        QTest::newRow("no implicit prefix") << "csavar" << "csav" << false;
        QTest::newRow("one character") << "M8" << "M?" << true;
        QTest::newRow("one character, not two") << "M10" << "M?" << false;
        QTest::newRow("digit") << "M8" << "M#" << true;
        QTest::newRow("digit, not letter") << "MX" << "M#" << false;
        QTest::newRow("set") << "b" << "[abc]" << true;
        QTest::newRow("range") << "K" << "[a-z]" << true;
        QTest::newRow("negated set") << "d" << "[!abc]" << true;
        QTest::newRow("negated set refuses") << "a" << "[!abc]" << false;
        QTest::newRow("bracketed star is literal") << "5*" << "5[*]" << true;
        // The wildcards of SQL's own LIKE, percent and underscore, are plain characters here.
        QTest::newRow("percent is literal") << "50% kedvezmény" << "50%*" << true;
        QTest::newRow("percent is no wildcard") << "50 kedvezmény" << "50%*" << false;
        QTest::newRow("underscore is literal") << "a_b" << "a_b" << true;
        QTest::newRow("underscore is no wildcard") << "axb" << "a_b" << false;
        QTest::newRow("star in the middle") << "Kovács és Társa" << "Kov*Társa" << true;
        // The star cannot stop at the first X: "?" would take "b" and leave "Xc" over. It has to
        // grow to "aXb", after which X and "c" fit.
        QTest::newRow("backtracking") << "aXbXc" << "*X?" << true;
        QTest::newRow("empty pattern, empty value") << "" << "" << true;
        QTest::newRow("star matches empty") << "" << "*" << true;
        // An unclosed bracket is neither literal text nor an error: even a value equal to the
        // pattern is refused.
        QTest::newRow("unclosed bracket matches nothing") << "[abc" << "[abc" << false;
        QTest::newRow("unclosed bracket after star") << "anything" << "*[" << false;
        QTest::newRow("reversed range matches nothing") << "m" << "[z-a]" << false;
        // Digits are 0-9 only; ranges run in Hungarian order; "?" is one
        // character even beyond UTF-16's single units.
        QTest::newRow("Arabic-Indic digit is no digit") << QString::fromUtf8("M\u0668") << "M#" << false;
        QTest::newRow("á lies in a-z") << QString::fromUtf8("\u00e1") << "[a-z]" << true;
        QTest::newRow("Ű lies in a-z") << QString::fromUtf8("\u0170") << "[a-z]" << true;
        // By code point ö lies far beyond z; in Hungarian order it follows o and comes before p.
        QTest::newRow("ö lies in n-p") << QString::fromUtf8("\u00f6") << "[n-p]" << true;
        QTest::newRow("é lies past a-d") << QString::fromUtf8("\u00e9") << "[a-d]" << false;
        QTest::newRow("not á in a-z") << QString::fromUtf8("\u00c1") << "[!a-z]" << false;
        // The range begins after plain "a": á, b, c, d. So "c" is in it and "a", in the next row,
        // is not.
        QTest::newRow("range from an accented letter") << "c" << QString::fromUtf8("[\u00e1-d]") << true;
        QTest::newRow("a lies before á-d") << "a" << QString::fromUtf8("[\u00e1-d]") << false;
        QTest::newRow("digit is no letter of a-z") << "5" << "[a-z]" << false;
        // This character takes two UTF-16 units, and "?" has to take both. In the next row the
        // second "?" finds nothing left.
        QTest::newRow("one character outside the BMP") << QString::fromUtf8("M\U0001F600") << "M?" << true;
        QTest::newRow("two units are not two characters") << QString::fromUtf8("M\U0001F600") << "M??" << false;
        QTest::newRow("set of a character outside the BMP") << QString::fromUtf8("\U0001F600") << QString::fromUtf8("[\U0001F600]") << true;
    }

    void like()
    {
        QFETCH(QString, value);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(db::jetLike(value, pattern), matches);
    }

    void criteria_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<bool>("matches");
        // The row: név "Kovács Kft", ár 12.5, nap 2024-03-05, üres Null
        QTest::newRow("text equals without case") << "[név] = 'KOVÁCS KFT'" << true;
        QTest::newRow("text not equal") << "név <> 'Kovács Kft'" << false;
        QTest::newRow("double quotes") << "név = \"kovács kft\"" << true;
        QTest::newRow("number") << "ár > 12" << true;
        QTest::newRow("number between") << "ár between 12 and 13" << true;
        // The month comes first: this is 5 March, the row's date. Read day first it would be 3 May
        // and fail.
        QTest::newRow("date literal") << "nap = #03/05/2024#" << true;
        QTest::newRow("date before") << "nap < #3/6/2024#" << true;
        // Both comparisons are false for Null, so even joining the two opposites with "or" does
        // not match.
        QTest::newRow("null compares to nothing") << "üres = 'x' or üres <> 'x'" << false;
        QTest::newRow("is null") << "üres is null" << true;
        QTest::newRow("is not null") << "név is not null and not (üres is not null)" << true;
        QTest::newRow("like and and") << "név like 'kov*' and ár < 20" << true;
        QTest::newRow("not like") << "név not like 'kov*'" << false;
        // The row has no key with a table name in it, so this matches only if the function is
        // asked for the bare column name.
        QTest::newRow("qualified column") << "[Címzett].[név] like '*kft'" << true;
        // 12.5 has an exact binary form, so testing it for equality is dependable.
        QTest::newRow("parentheses") << "(ár = 1 or ár = 12.5) and név like 'K*'" << true;
    }

    void criteria()
    {
        QFETCH(QString, criteria);
        QFETCH(bool, matches);
        const QVariantMap row{{"név", QStringLiteral("Kovács Kft")}, {"ár", 12.5}, {"nap", QDate(2024, 3, 5)}, {"üres", QVariant()}};
        const db::Criteria c = db::Criteria::parse(criteria);
        // A column the row lacks comes back as an invalid QVariant, just as üres does, so a
        // misspelt name in a new case reads as Null and raises no error here.
        QCOMPARE(c.matches([&](const QString& col) { return row.value(col); }), matches);
    }

    void malformedCriteriaIsAnError_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::newRow("no operand") << "[név] like";
        QTest::newRow("unclosed quote") << "név = 'abc";
        // Unlike in a LIKE pattern, where an unclosed bracket only matches nothing, here it is an
        // error.
        QTest::newRow("unclosed bracket") << "[név = 'abc'";
        // The part before "b" is a valid criterion by itself, so the parser has to insist on
        // reaching the end of the text.
        QTest::newRow("trailing words") << "név = 'a' b";
        // Neither 13 nor 45 can be a month, so no order of day and month saves it.
        QTest::newRow("bad date") << "nap = #13/45/2024#";
    }

    void malformedCriteriaIsAnError()
    {
        QFETCH(QString, criteria);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Criteria::parse(criteria));
    }
};

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPattern)
#include "tst_pattern.moc"
