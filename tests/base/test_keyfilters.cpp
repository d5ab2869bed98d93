/*
 * Checks the line-edit key filters, which drop set characters as they are typed, and the helpers
 * that enable a button from the length of line-edit text.
 */
#include "base/keyfilters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(KeyFilters, NameEntriesDropTheNineCharactersAndKeepTheApostrophe) {
    QLineEdit name;
    installNameKeyFilter(&name);
    // Of the dropped characters *!"#$%&+, none survive, while the apostrophe, hyphen and digit do.
    QTest::keyClicks(&name, "O'Neil*!\"#$%&+,-1");
    EXPECT_EQ(name.text(), "O'Neil-1");
}

TEST(KeyFilters, SearchBoxesDropQuoteAndBar) {
    QLineEdit search;
    installSearchKeyFilter(&search);
    QTest::keyClicks(&search, "a\"b|c*");
    EXPECT_EQ(search.text(), "abc*");
}

TEST(KeyFilters, ButtonsFollowTheLengthOfTheText) {
    QLineEdit password;
    QPushButton ok;
    enableOnText(&password, &ok, 3, true);
    EXPECT_FALSE(ok.isEnabled());
    // Blanks around the text do not count: six characters holding two letters stay below three.
    password.setText("  ab  ");
    EXPECT_FALSE(ok.isEnabled());
    password.setText(" abc");
    EXPECT_TRUE(ok.isEnabled());

    QLineEdit a, b;
    QPushButton both;
    enableOnBothTexts(&a, &b, &both);
    a.setText("x");
    EXPECT_FALSE(both.isEnabled());
    b.setText("y");
    EXPECT_TRUE(both.isEnabled());
}
