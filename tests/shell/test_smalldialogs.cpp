/*
 * Checks the conditioning test, terms of use, about box and first-use note windows, and the help
 * pages copied into the program folder. The conditioning test writes its chosen level into a
 * lists::ComboBox owned by the caller. fitnessCombo builds such a combo from
 * conditioning::fitnessLevels and counts its click signals, so a test can tell a real change from
 * none. fits checks that no direct child sticks out of its form. Posted deletions are flushed
 * between rounds, so each round gets a fresh window.
 */
#include "profile/conditioning.h"
#include "base/databases.h"
#include "shell/frmAboutBox.h"
#include "profile/frmCondition.h"
#include "shell/frmMain.h"
#include "profile/frmNewUser.h"
#include "shell/frmTerms.h"
#include "base/globals.h"
#include "base/theme.h"
#include "harness.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QTreeWidget>

namespace {
class SmallDialogs : public AppTest {
protected:
    // The athlete window's condition list, with its seven entries.
    lists::ComboBox* fitnessCombo(QWidget* owner) {
        // The owner widget parents the combo, so the combo is deleted with it.
        auto* c = new lists::ComboBox(owner);
        for (const QString& level : conditioning::fitnessLevels()) c->addItem(level);
        // Starts with nothing selected.
        c->setListIndex(-1);
        // Every combo made here increments the same counter. Making a new combo resets the
        // counter, so each test's count starts at zero.
        QObject::connect(c, &lists::ComboBox::click, [this] { ++fitnessClicks; });
        fitnessClicks = 0;
        return c;
    }
    int fitnessClicks = 0;

    // Only visible, direct children that are not windows are checked. The first one outside the
    // form's rect is reported by name, and the function returns false.
    static bool fits(QWidget* form) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // isVisibleTo(form) rather than isVisible(), so the check also works on a form that is
            // not yet shown.
            if (w->isWindow() || !w->isVisibleTo(form) || w->parentWidget() != form) continue;
            if (!form->rect().contains(w->geometry())) {
                ADD_FAILURE() << w->objectName().toStdString() << " sticks out of " << form->objectName().toStdString();
                return false;
            }
        }
        return true;
    }
};
}  // namespace

// There are six test rows with a blank row 0, and seven levels. Rows 1 to 5 map to Sedentary
// through Excellent; rows -1, 0 and 6 give an empty string. No row gives "Poor", which the combo
// test uses as its starting value.
TEST(Conditioning, EachTestRowPicksTheLevelOfItsOwnDescription) {
    const QStringList rows = conditioning::testRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], " ");
    const QStringList levels = conditioning::fitnessLevels();
    ASSERT_EQ(levels.size(), 7);
    struct Case {
        int row;
        const char* level;
    } cases[] = {{-1, ""}, {0, ""}, {1, "Sedentary"}, {2, "Fair"}, {3, "Good"}, {4, "Very Good"}, {5, "Excellent"}, {6, ""}};
    for (const Case& c : cases) {
        const QString level = conditioning::fitnessLevelForRow(c.row);
        EXPECT_EQ(level.toStdString(), c.level) << "row " << c.row;
        if (!level.isEmpty()) {
            // Any level that is returned must be one of the combo's entries, or it could not be
            // selected.
            EXPECT_TRUE(levels.contains(level));
        }
    }
    // Rows 2 to 4 are named after a level: they must pick that very level.
    for (int r = 2; r <= 4; ++r) {
        // Takes the third tab-separated field of the row, its description; for row 3 that is
        // "Good", as the list view shows.
        const QString description = rows[r].section('\t', 2, 2);
        EXPECT_EQ(conditioning::fitnessLevelForRow(r), description);
    }
}

// Closing the window with a row selected sets the combo to that row's level and emits exactly one
// click. Rows 0 and -1 leave the combo at "Poor" with no click.
TEST_F(SmallDialogs, ConditioningTestSetsTheConditionOnClose) {
    QWidget owner;
    struct Case {
        int row;
        const char* expected;  // "" = the list is left as it was
    } cases[] = {{3, "Good"}, {1, "Sedentary"}, {5, "Excellent"}, {0, ""}, {-1, ""}};
    for (const Case& c : cases) {
        lists::ComboBox* combo = fitnessCombo(&owner);
        combo->setListIndex(1);  // "Poor"
        // Reset after the combo is set up, so only clicks caused by the dialog are counted.
        fitnessClicks = 0;
        responders.expectModal("frmCondition", [&](QDialog* d) {
            auto* f = static_cast<frmCondition*>(d);
            f->setListIndex(c.row);
            d->close();  // the close box
            return int(QDialog::Rejected);
        });
        ShowConditionTest(combo);
        if (*c.expected) {
            EXPECT_EQ(combo->text().toStdString(), c.expected) << "row " << c.row;
            EXPECT_EQ(fitnessClicks, 1) << "row " << c.row;
        } else {
            EXPECT_EQ(combo->text(), "Poor") << "row " << c.row;
            EXPECT_EQ(fitnessClicks, 0) << "row " << c.row;
        }
        // Runs pending deleteLater calls, so the closed window is gone before the next round opens
        // a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SmallDialogs, ConditioningTestWindow) {
    QWidget owner;
    lists::ComboBox* combo = fitnessCombo(&owner);
    frmCondition* f = frmCondition::instance();
    // Shown directly rather than through ShowConditionTest, so the target combo is set by hand.
    f->fitnessTarget = combo;
    f->show();
    EXPECT_EQ(f->windowTitle(), "Conditioning Test");
    EXPECT_EQ(f->Frame1->title(), "What distance can you cover in 12 minutes?");
    QTreeWidget* list = f->findChild<QTreeWidget*>("FitnessList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->headerItem()->text(0), "Distance");
    EXPECT_EQ(list->headerItem()->text(1), "Level");
    EXPECT_EQ(list->headerItem()->text(2), "Description");
    ASSERT_EQ(list->topLevelItemCount(), 6);
    // Row 3 shows its distance, the level number "3" and the description "Good".
    EXPECT_EQ(list->topLevelItem(3)->text(0), "1.25 to 1.49 miles");
    EXPECT_EQ(list->topLevelItem(3)->text(1), "3");
    EXPECT_EQ(list->topLevelItem(3)->text(2), "Good");
    EXPECT_TRUE(f->Label3->text().startsWith("If you are over 35 years of age and have not been"));
    EXPECT_NE(f->findChild<QLabel*>("Shape1_2"), nullptr);
    EXPECT_TRUE(fits(f));
    saveShot(f, "frmCondition");

    // Escape closes it as well, and the row still counts.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(4)).center());
    EXPECT_EQ(f->listIndex(), 4);
    QTest::keyClick(f, Qt::Key_Escape);
    // Row 4 is "Very Good", written when Escape closes the window.
    EXPECT_EQ(combo->text(), "Very Good");
}

TEST_F(SmallDialogs, TermsOfUse) {
    responders.expectModal("frmTerms", [](QDialog* d) {
        auto* f = static_cast<frmTerms*>(d);
        EXPECT_EQ(f->windowTitle(), "Terms of Use");
        QPlainTextEdit* text = f->findChild<QPlainTextEdit*>("Text1");
        EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const QString t = text->toPlainText();
        for (const char* part : {"no substitute for the advice of a physician", "Consult a physician", "No warranty",
                                 "Limitation of liability", "Ownership of the content", "Permitted use",
                                 "Reporting an infringement"})
            EXPECT_TRUE(t.contains(part)) << part;
        EXPECT_FALSE(text->isReadOnly());
        EXPECT_TRUE(f->rect().contains(text->geometry()));
        saveShot(f, "frmTerms");
        d->close();
        return int(QDialog::Rejected);
    });
    ShowTerms();
}

// The about box keeps its own fixed blue even with Burgundy set as the form colour.
// frmMain::instance() is called first so that the main window exists.
TEST_F(SmallDialogs, AboutBoxKeepsItsBlueUnderEveryTheme) {
    frmMain::instance();
    FormBackColor = 721814;  // Burgundy
    responders.expectModal("frmAboutBox", [this](QDialog* d) {
        auto* f = static_cast<frmAboutBox*>(d);
        EXPECT_EQ(f->windowTitle(), "About Verbeno");
        EXPECT_EQ(f->lblVersion->text(), "Version 1 December 14, 2026");
        EXPECT_EQ(f->palette().color(QPalette::Window), QColor(58, 110, 165));
        EXPECT_FALSE(f->Picture1->pixmap().isNull());
        // The picture keeps the fixed size of 471 by 161.
        EXPECT_EQ(f->Picture1->size(), QSize(471, 161));
        EXPECT_TRUE(fits(f));
        saveShot(f, "frmAboutBox");
        d->close();
        return int(QDialog::Rejected);
    });
    ShowAboutBox();
}

// Showing the note sets an arrow cursor over the caller's hourglass; closing it restores the
// hourglass. Read Help opens the help page each time it is clicked, while the note stays open.
TEST_F(SmallDialogs, FirstUseNoteOpensTheHelpPageAsOftenAsAsked) {
    frmMain::instance();
    FormBackColor = 721814;
    // Pushes a wait cursor, as a loading window would.
    QApplication::setOverrideCursor(Qt::WaitCursor);  // the athlete window is loading
    frmNewUser* f = frmNewUser::instance();
    f->show();
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_EQ(f->windowTitle(), "Note to First time Users");
    EXPECT_EQ(f->Command1->text(), "Read Help");
    EXPECT_EQ(f->cmdClose->text(), "Close");
    EXPECT_TRUE(f->Label1->text().startsWith("You can fill out your basic information in the Athlete Information Window"));
    EXPECT_TRUE(f->Label1->text().endsWith("functionality of the Verbeno."));
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_TRUE(fits(f));
    saveShot(f, "frmNewUser");

    // Two rounds show that the button works again after the viewer has been closed.
    for (int i = 0; i < 2; ++i) {
        responders.expectModal("frmWebView", [](QDialog* viewer) {
            EXPECT_EQ(ReportFileName, "helpfile.htm");
            EXPECT_TRUE(ModalCall);  // no web-exchange buttons
            viewer->close();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        // The flag is cleared once the viewer returns.
        EXPECT_FALSE(ModalCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(f->isVisible());

    QTest::mouseClick(f->cmdClose, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);  // back to the athlete window's hourglass
    // Pops the test's own wait cursor, which leaves the cursor stack empty.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With no override cursor set beforehand, the note still shows an arrow. After closing, the stack
// is empty again, so no cursor is left pushed.
TEST_F(SmallDialogs, FirstUseNoteClosedWithoutAHourglassLeavesTheNormalPointer) {
    responders.expectModal("frmNewUser", [](QDialog* d) {
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        d->close();
        return int(QDialog::Rejected);
    });
    ShowNewUserNote();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Each shipped page must be identical to its resource copy, valid UTF-8, declare its charset and
// have a non-empty title. Every local link must resolve. A page the user has edited must survive
// the next PrepareProgramFolder.
TEST_F(SmallDialogs, HelpPagesAreCopiedIntoTheProgramFolder) {
    const QStringList pages = {"helpfile.htm", "glossary.htm", "measuring.htm", "formulas.htm"};
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QByteArray copied = readFile(file(page));
        ASSERT_FALSE(copied.isEmpty());
        EXPECT_EQ(copied, readFile(":/help/" + page));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(copied);
        EXPECT_FALSE(utf8.hasError());
        EXPECT_TRUE(text.contains("<meta charset=\"utf-8\">"));
        EXPECT_TRUE(text.contains(QRegularExpression("<title>[^<]+</title>")));
        // Every link to another page names one that is there, and every anchor it names exists.
        QRegularExpression link(R"(href="([a-z]+\.htm)(?:#([a-z]+))?")");
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            EXPECT_TRUE(pages.contains(m.captured(1))) << m.captured(0).toStdString();
            if (!m.captured(2).isEmpty()) {
                const QString target = QString::fromUtf8(readFile(file(m.captured(1))));
                // An anchor counts as present when the target page has a name="..." attribute with
                // that text.
                EXPECT_TRUE(target.contains("name=\"" + m.captured(2) + "\"")) << m.captured(0).toStdString();
            }
        }
    }
    const QString formulas = QString::fromUtf8(readFile(file("formulas.htm")));
    // 1.609344 is kilometres per mile and 2.54 centimetres per inch.
    for (const char* part : {"BMR", "BMI", "Lean body mass", "Body fat", "Heart-rate zones", "1.609344", "2.54"})
        EXPECT_TRUE(formulas.contains(part)) << part;
    const QString measuring = QString::fromUtf8(readFile(file("measuring.htm")));
    for (const char* part : {"Neck", "Waist", "Calves", "subscapular", "suprailiac", "axillary", "triceps"})
        EXPECT_TRUE(measuring.contains(part)) << part;

    // A page the user has changed is kept at the next start.
    QFile edited(file("glossary.htm"));
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write("<html>mine</html>");
    edited.close();
    // Runs the copy step again; the edited page must not be overwritten.
    PrepareProgramFolder();
    EXPECT_EQ(readFile(file("glossary.htm")), QByteArray("<html>mine</html>"));
}
