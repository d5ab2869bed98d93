/*
 * Checks the password helpers: hash turns a typed password into a salted argon2id string that
 * verify accepts only for exactly that text, an empty password stores as an empty value, and
 * acceptable tells which typed texts sign-in takes.
 */
#include "base/passwords.h"

#include <gtest/gtest.h>

TEST(Passwords, HashIsSaltedAndNeverTheTypedText) {
    const QString a = passwords::hash("Secret1");
    const QString b = passwords::hash("Secret1");
    EXPECT_FALSE(a.contains("Secret1"));
    EXPECT_TRUE(a.startsWith("$argon2id$")) << a.toStdString();
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_TRUE(passwords::verify(a, "Secret1"));
    EXPECT_TRUE(passwords::verify(b, "Secret1"));
}

TEST(Passwords, VerifyIsExact) {
    const QString stored = passwords::hash("abC");
    struct Case {
        const char* typed;
        bool ok;
    } cases[] = {
        {"abC", true}, {"abc", false}, {"ABC", false}, {"abC ", false}, {" abC", false}, {"", false}, {"ab", false},
    };
    // Changed case, blanks at either end and a mere prefix all fail, so verify neither folds case
    // nor trims what is typed.
    for (const Case& c : cases) EXPECT_EQ(passwords::verify(stored, c.typed), c.ok) << c.typed;
}

TEST(Passwords, NonAsciiPasswordsRoundTrip) {
    const QString stored = passwords::hash(QStringLiteral("äöü€"));
    EXPECT_TRUE(passwords::verify(stored, QStringLiteral("äöü€")));
    EXPECT_FALSE(passwords::verify(stored, QStringLiteral("aou€")));
}

TEST(Passwords, EmptyStoredValueMeansNoPassword) {
    // An empty stored value accepts only an empty typed password.
    EXPECT_EQ(passwords::hash(""), "");
    EXPECT_TRUE(passwords::verify("", ""));
    EXPECT_FALSE(passwords::verify("", "abc"));
}

TEST(Passwords, ClearTextOrDamagedStoredValuesNeverMatch) {
    // A stored value that is the password itself must not let that password in.
    EXPECT_FALSE(passwords::verify("secret", "secret"));
    QString damaged = passwords::hash("secret");
    damaged.chop(3);
    EXPECT_FALSE(passwords::verify(damaged, "secret"));
    // Three hundred x characters are neither a hash nor the password, and must fail rather than be
    // compared as text.
    EXPECT_FALSE(passwords::verify(QString(300, 'x'), "secret"));
}

TEST(Passwords, AcceptableMatchesWhatSignInLetsYouType) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"", false},        {"a", false},        {"ab", false},       {"abc", true},
        {" ab ", false},    {"  abc", true},     {"a b", true},       {"12345678", true},
        {"123456789", false}, {"      ", false},
    };
    // The cases fit a rule where blanks at the ends do not count, inner blanks do, and three to
    // eight characters pass: "  abc" passes while " ab " and "123456789" fail.
    for (const Case& c : cases) EXPECT_EQ(passwords::acceptable(c.text), c.ok) << '"' << c.text << '"';
}
