// Grid: what the user does with mouse and keys, and the events it raises.

#include "platform/grid/grid.h"
#include "platform/messages/messages.h"
#include "support/harness.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

using grid::CellType;
using grid::Grid;

namespace {

class GridEvents : public ::testing::Test {
protected:
    void SetUp() override {
        responders.install();
        g = std::make_unique<Grid>();
        g->resize(520, 260);
        g->setMaxCols(4);
        g->setMaxRows(4);
        QObject::connect(g.get(), &Grid::click, [this](int c, int r) { log << QStringLiteral("click %1,%2").arg(c).arg(r); });
        QObject::connect(g.get(), &Grid::dblClick,
                         [this](int c, int r) { log << QStringLiteral("dblclick %1,%2").arg(c).arg(r); });
        QObject::connect(g.get(), &Grid::change,
                         [this](int c, int r) { log << QStringLiteral("change %1,%2").arg(c).arg(r); });
        QObject::connect(g.get(), &Grid::editMode, [this](int c, int r, int mode, bool changed) {
            log << QStringLiteral("edit %1,%2 mode %3%4").arg(c).arg(r).arg(mode).arg(changed ? " changed" : "");
        });
        g->show();
        g->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
        g->setFocus();
        QApplication::processEvents();
    }

    void TearDown() override {
        g.reset();
        EXPECT_TRUE(responders.allUsed()) << "A scripted message was never shown";
        responders.uninstall();
    }

    QTableView* view() const { return g->findChild<QTableView*>(QStringLiteral("gridView")); }

    // The widget drawn at a cell's centre and the point there in its coordinates.
    std::pair<QWidget*, QPoint> at(int col, int row) const {
        const QPoint p = g->cellRect(col, row).center();
        QWidget* w = g->childAt(p);
        return {w, w ? w->mapFrom(g.get(), p) : p};
    }
    void clickCell(int col, int row) {
        auto [w, p] = at(col, row);
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
    }
    // Each key goes where the focus is at that moment (an editor opens on the first).
    void type(const QString& keys) {
        for (const QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // Enter commits an edit through the event loop, as in the running program.
    void key(Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }

    Responders responders;
    std::unique_ptr<Grid> g;
    QStringList log;
};

}  // namespace

TEST_F(GridEvents, ClicksReportTheCellAndHeaderRowsReportRowZero) {
    clickCell(2, 3);
    clickCell(3, grid::HeaderRow);
    EXPECT_EQ(log, QStringList({"click 2,3", "click 3,0"}));
    EXPECT_EQ(g->activeRow(), 3);
    EXPECT_EQ(g->activeCol(), 2);
    // A click on a row header selects the whole row.
    clickCell(0, 2);
    EXPECT_EQ(g->selTop(), 2);
    EXPECT_EQ(g->selection().col2, 4);
}

TEST_F(GridEvents, TypingEditsTheCellAndReportsTheChangeOnce) {
    g->setActiveCell(1, 1);
    type(QStringLiteral("12"));
    EXPECT_TRUE(g->isEditing());
    key(Qt::Key_Return);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->text(1, 1), "12");
    EXPECT_EQ(log, QStringList({"edit 1,1 mode 1", "edit 1,1 mode 0 changed", "change 1,1"}));

    // Esc drops the edit: no change.
    log.clear();
    type(QStringLiteral("9"));
    key(Qt::Key_Escape);
    EXPECT_EQ(g->text(1, 1), "12");
    EXPECT_EQ(log, QStringList({"edit 1,1 mode 1", "edit 1,1 mode 0"}));

    // An edit that ends with the same text is no change either.
    log.clear();
    key(Qt::Key_F2);
    key(Qt::Key_Return);
    EXPECT_EQ(log, QStringList({"edit 1,1 mode 1", "edit 1,1 mode 0"}));

    // Writes from code raise nothing.
    log.clear();
    g->setText(1, 1, QStringLiteral("5"));
    g->setFormula(2, 1, QStringLiteral("A1*2"));
    QApplication::processEvents();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(g->text(2, 1), "10");
}

TEST_F(GridEvents, KeyPressHandlerSwallowsOrChangesTheCellFirst) {
    int plus = 0;
    QObject::connect(g.get(), &Grid::keyPress, [&](int& k) {
        if (k == '+') {
            ++plus;
            k = 0;
        }
        // Letters turn a number cell into a text cell before they go in.
        const int c = g->activeCol(), r = g->activeRow();
        if (k >= 65 && g->cellType(c, r) != CellType::Text) g->setCellType(c, r, CellType::Text);
    });
    g->setNumberCell(2, 2);
    g->setActiveCell(2, 2);
    type(QStringLiteral("+"));
    EXPECT_EQ(plus, 1);
    EXPECT_FALSE(g->isEditing());
    type(QStringLiteral("4+x"));  // "+" swallowed inside the editor too
    key(Qt::Key_Return);
    EXPECT_EQ(plus, 2);
    EXPECT_EQ(g->text(2, 2), "4x");
    EXPECT_EQ(g->cellType(2, 2), CellType::Text);

    // Without the handler's help a number cell takes no letters.
    g->setNumberCell(3, 3);
    g->setActiveCell(3, 3);
    QObject::disconnect(g.get(), &Grid::keyPress, nullptr, nullptr);
    type(QStringLiteral("7a"));
    key(Qt::Key_Return);
    EXPECT_EQ(g->text(3, 3), "7");
}

TEST_F(GridEvents, KeyDownSeesEveryKeyAndF2StartsEditing) {
    QList<int> keys;
    bool swallowF2 = true;
    QObject::connect(g.get(), &Grid::keyDown, [&](int& k, Qt::KeyboardModifiers) {
        keys << k;
        if (k == Qt::Key_F2 && swallowF2) k = 0;
    });
    g->setText(1, 2, QStringLiteral("abc"));
    g->setActiveCell(1, 2);
    key(Qt::Key_F2);
    EXPECT_FALSE(g->isEditing());
    swallowF2 = false;
    key(Qt::Key_F2);
    ASSERT_TRUE(g->isEditing());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "abc");
    key(Qt::Key_End);
    type(QStringLiteral("d"));
    key(Qt::Key_Return);
    EXPECT_EQ(g->text(1, 2), "abcd");
    EXPECT_TRUE(keys.contains(Qt::Key_F2) && keys.contains(Qt::Key_D) && keys.contains(Qt::Key_End));
}

TEST_F(GridEvents, DoubleClickRunsTheHandlerBeforeEditing) {
    g->setText(2, 1, QStringLiteral("12"));
    QObject::connect(g.get(), &Grid::dblClick, [&](int c, int r) { g->setIntegerCell(c, r); });
    auto [w, p] = at(2, 1);
    QTest::mouseClick(w, Qt::LeftButton, {}, p);  // a double click starts as a click
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    EXPECT_TRUE(log.contains("dblclick 2,1"));
    EXPECT_EQ(g->cellType(2, 1), CellType::Integer);
    EXPECT_TRUE(g->isEditing());
    g->setEditMode(false);
    EXPECT_FALSE(g->isEditing());
}

TEST_F(GridEvents, CellsThatCannotBeEditedKeepTheirText) {
    g->setText(1, 1, QStringLiteral("fixed"));
    g->setCellType(1, 1, CellType::Static);
    g->setText(2, 1, QStringLiteral("locked"));
    g->setLocked(2, 1, true);
    g->setFormula(3, 1, QStringLiteral("1+1"));
    g->setLocked(3, 1, true);
    for (int c = 1; c <= 3; ++c) {
        g->setActiveCell(c, 1);
        type(QStringLiteral("x"));
        key(Qt::Key_F2);
        EXPECT_FALSE(g->isEditing()) << c;
    }
    EXPECT_EQ(g->text(1, 1), "fixed");
    EXPECT_EQ(g->text(2, 1), "locked");
    EXPECT_EQ(g->text(3, 1), "2");
    EXPECT_TRUE(log.filter("change").isEmpty());
}

TEST_F(GridEvents, CheckBoxesToggleByClickAndSpace) {
    g->setCheckBoxCell(4, 2);
    clickCell(4, 2);
    EXPECT_EQ(g->text(4, 2), "1");
    type(QStringLiteral(" "));
    EXPECT_EQ(g->text(4, 2), "0");
    EXPECT_EQ(log.filter("change"), QStringList({"change 4,2", "change 4,2"}));
}

TEST_F(GridEvents, ListCellsOfferTheirItemsAndAcceptTyping) {
    g->setListCell(2, 3, QStringLiteral("\tEasy\tHard\t"));
    g->setActiveCell(2, 3);
    key(Qt::Key_F2);
    auto* combo = g->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), "Hard");
    combo->setCurrentIndex(2);
    emit combo->activated(2);  // what a pick from the open list does
    QApplication::processEvents();
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->text(2, 3), "Hard");
    EXPECT_TRUE(log.contains("change 2,3"));

    // Typing is allowed: a word of one's own.
    type(QStringLiteral("Medium"));
    key(Qt::Key_Return);
    EXPECT_EQ(g->text(2, 3), "Medium");
}

TEST_F(GridEvents, TypedFormulasAndNumberRanges) {
    g->setText(1, 1, QStringLiteral("6"));
    g->setActiveCell(2, 1);
    type(QStringLiteral("=A1*2"));
    key(Qt::Key_Return);
    EXPECT_FALSE(g->hasFormula(2, 1));  // formulas typed by the user are off
    EXPECT_EQ(g->text(2, 1), "=A1*2");

    g->setAllowUserFormulas(true);
    g->setNumberCell(3, 1);
    g->setActiveCell(3, 1);
    type(QStringLiteral("=A1*2"));
    key(Qt::Key_Return);
    EXPECT_EQ(g->formula(3, 1), "A1*2");
    EXPECT_EQ(g->text(3, 1), "12");
}

TEST_F(GridEvents, ANumberTheCellRefusesIsRefusedAloudAndKeptForCorrection) {
    // Each kind of number cell, each way out of the edit: the refusal names
    // the range under the column's caption, the editor stays open with the
    // typed text selected, and the cell keeps its text without a Change.
    g->setText(1, grid::HeaderRow, QStringLiteral("Reps"));
    g->setText(2, grid::HeaderRow, QStringLiteral("Weight\n(lbs)"));
    g->setText(3, grid::HeaderRow, QStringLiteral("Lean"));
    struct Case {
        const char* kind;
        std::function<void(int col, int row)> make;
        int col;
        const char* typed;
        const char* refusal;  // nullptr: the cell takes it
    };
    const auto integer = [this](int c, int r) { g->setIntegerCell(c, r, 0, 50); };
    const auto decimal = [this](int c, int r) { g->setFloatCell(c, r, 2, 0, 99999); };
    const auto number = [this](int c, int r) { g->setNumberCell(c, r, -5, 5); };
    const auto anyNumber = [this](int c, int r) { g->setNumberCell(c, r); };
    const auto anyInteger = [this](int c, int r) { g->setIntegerCell(c, r); };
    const Case cases[] = {
        {"integer past the maximum", integer, 1, "51", "Reps takes a number from 0 to 50."},
        {"integer below the minimum", integer, 1, "-1", "Reps takes a number from 0 to 50."},
        {"integer past 64 bits", integer, 1, "99999999999999999999", "Reps takes a number from 0 to 50."},
        {"integer, a sign alone", integer, 1, "+", "Reps takes a number from 0 to 50."},
        {"integer at the maximum", integer, 1, "50", nullptr},
        {"integer of the type's range", anyInteger, 1, "3000000000",
         "Reps takes a number from -2147483648 to 2147483647."},
        {"decimal past the maximum", decimal, 2, "99999.01", "Weight (lbs) takes a number from 0 to 99999."},
        {"decimal in the range", decimal, 2, "99999", nullptr},
        {"number below the minimum", number, 3, "-5.5", "Lean takes a number from -5 to 5."},
        {"number by its exponent", number, 3, "1e1", "Lean takes a number from -5 to 5."},
        {"number in the range", number, 3, "-4.5", nullptr},
        {"number cell without a caption", anyNumber, 4, "-", "This cell takes a number."},
        {"number past the double range", anyNumber, 4, "1e999", "This cell takes a number."},
        {"number of any size", anyNumber, 4, "-1e299", nullptr},
    };
    struct Way {
        const char* name;
        std::function<void(int col, int row)> leave;
    };
    const Way ways[] = {
        {"Enter", [this](int, int) { key(Qt::Key_Return); }},
        {"Tab", [this](int, int) { key(Qt::Key_Tab); }},
        {"Shift+Tab", [this](int, int) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Down", [this](int, int) { key(Qt::Key_Down); }},
        {"a click on another cell", [this](int c, int r) { clickCell(c == 1 ? 2 : 1, r + 1); }},
        {"the active cell set from code", [this](int c, int r) { g->setActiveCell(c, r + 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const int row = 1;
        c.make(c.col, row);
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            g->setText(c.col, row, QStringLiteral("1"));
            g->setActiveCell(c.col, row);
            g->setFocus();
            log.clear();
            type(QString::fromLatin1(c.typed));
            ASSERT_TRUE(g->isEditing());
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(editor);
            if (!c.refusal) {
                way.leave(c.col, row);
                QApplication::processEvents();
                EXPECT_FALSE(g->isEditing());
                EXPECT_EQ(g->text(c.col, row), c.typed);
                EXPECT_TRUE(log.contains(QStringLiteral("change %1,%2").arg(c.col).arg(row)));
                break;  // one way out is enough for a number taken
            }
            // The active cell moved by code ends the edit there and then: the
            // number is dropped, and the message (after the code) says so.
            const bool byCode = QByteArray(way.name).startsWith("the active");
            responders.expectMessage(QString::fromLatin1(c.refusal) +
                                     (byCode ? QStringLiteral(" The cell is left as it was.") : QString()));
            way.leave(c.col, row);
            QApplication::processEvents();
            EXPECT_TRUE(responders.allUsed());
            EXPECT_EQ(responders.messages().back().title, "Message");
            EXPECT_EQ(g->text(c.col, row), "1");
            EXPECT_FALSE(log.join(' ').contains("change")) << log.join(' ').toStdString();
            if (byCode) {
                EXPECT_FALSE(g->isEditing());
                EXPECT_EQ(g->activeRow(), row + 1);
                continue;
            }
            ASSERT_TRUE(g->isEditing());
            EXPECT_EQ(g->activeCol(), c.col);
            EXPECT_EQ(g->activeRow(), row);
            EXPECT_EQ(QApplication::focusWidget(), editor);
            EXPECT_EQ(editor->text(), c.typed);
            EXPECT_EQ(editor->selectedText(), c.typed);
            // Esc drops it; the cell is as it was.
            key(Qt::Key_Escape);
            EXPECT_FALSE(g->isEditing());
            EXPECT_EQ(g->text(c.col, row), "1");
            EXPECT_EQ(log.last(), QStringLiteral("edit %1,%2 mode 0").arg(c.col).arg(row));
        }
    }
}

TEST_F(GridEvents, ARefusedNumberIsCorrectedInPlace) {
    // Typing over the selected refused text and Enter: the correction is taken.
    g->setIntegerCell(2, 2, 0, 50);
    g->setActiveCell(2, 2);
    type(QStringLiteral("51"));
    responders.expectMessage("This cell takes a number from 0 to 50.");
    key(Qt::Key_Return);
    type(QStringLiteral("42"));
    key(Qt::Key_Return);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->text(2, 2), "42");
    EXPECT_EQ(log, QStringList({"edit 2,2 mode 1", "edit 2,2 mode 0 changed", "change 2,2"}));

    // A number the cell held before (set from code) is never refused: an edit
    // that leaves it as it is writes nothing and says nothing.
    g->setText(2, 2, QStringLiteral("400"));
    log.clear();
    key(Qt::Key_F2);
    key(Qt::Key_Return);
    EXPECT_EQ(g->text(2, 2), "400");
    EXPECT_EQ(log, QStringList({"edit 2,2 mode 1", "edit 2,2 mode 0"}));
}

TEST_F(GridEvents, CodeThatChangesTheRowsDropsARefusedNumberAndSaysSo) {
    g->setIntegerCell(2, 2, 0, 50);
    g->setText(2, 2, QStringLiteral("7"));
    g->setActiveCell(2, 2);
    type(QStringLiteral("51"));
    g->insertRows(1);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(log, QStringList({"edit 2,2 mode 1", "edit 2,2 mode 0"}));
    responders.expectMessage("This cell takes a number from 0 to 50. The cell is left as it was.");
    QApplication::processEvents();
    EXPECT_EQ(g->text(2, 3), "7");
}

TEST_F(GridEvents, TheRefusalsMessageBoxDoesNotEndTheEdit) {
    // A real message box takes the focus from the editor while it is up: the
    // editor is still open when it goes, the typed text selected.
    msg::setMessageResponder([](const QString& text, int buttons, const QString& title) {
        const std::unique_ptr<QMessageBox> box = msg::makeMessageBox(text, buttons, title);
        box->show();
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
        return int(msg::Ok);
    });
    g->setIntegerCell(2, 2, 0, 50);
    g->setActiveCell(2, 2);
    type(QStringLiteral("51"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    key(Qt::Key_Return);
    g->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
    QApplication::processEvents();
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->selectedText(), "51");
    EXPECT_EQ(g->text(2, 2), "");
}

TEST_F(GridEvents, MaskedCellsKeepBlanksInPlacesNotFilled) {
    g->setMaskCell(2, 2, QStringLiteral("99:99:99"), QStringLiteral("00:00:00"));
    g->setActiveCell(2, 2);
    type(QStringLiteral("0105"));
    key(Qt::Key_Return);
    EXPECT_EQ(g->text(2, 2), "01:05:  ");
}

TEST_F(GridEvents, FrozenColumnsStayWhileTheRestScrolls) {
    g->setMaxCols(20);
    g->setColsFrozen(1);
    g->setText(1, 1, QStringLiteral("Date"));
    QApplication::processEvents();
    const QRect frozenBefore = g->cellRect(1, 1);
    const QRect movingBefore = g->cellRect(6, 1);
    view()->horizontalScrollBar()->setValue(300);
    QApplication::processEvents();
    EXPECT_EQ(g->cellRect(1, 1), frozenBefore);
    EXPECT_EQ(g->cellRect(6, 1).left(), movingBefore.left() - 300);
    // A frozen cell is edited where it is shown.
    clickCell(1, 2);
    type(QStringLiteral("2024-01-01"));
    key(Qt::Key_Return);
    EXPECT_EQ(g->text(1, 2), "2024-01-01");
}

TEST_F(GridEvents, ColumnsFrozenAfterScrollingShowTheRowsTheTableShows) {
    // A grid without row numbers that freezes nothing goes without the overlay.
    g = std::make_unique<Grid>();
    g->resize(520, 260);
    g->setMaxCols(4);
    g->setMaxRows(60);
    g->setColWidth(0, 0);
    g->setText(1, 40, QStringLiteral("Date"));
    g->show();
    g->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
    EXPECT_EQ(g->findChild<QTableView*>(QStringLiteral("gridFrozen")), nullptr);
    // Row 40 a few rows into the view, whatever the rows' height in the fonts at hand.
    view()->verticalScrollBar()->setValue(view()->verticalHeader()->sectionPosition(39) - 100);
    QApplication::processEvents();
    g->setColsFrozen(1);
    QApplication::processEvents();
    ASSERT_NE(g->findChild<QTableView*>(QStringLiteral("gridFrozen")), nullptr);
    EXPECT_EQ(g->cellRect(1, 40).top(), g->cellRect(2, 40).top());
    ASSERT_TRUE(at(1, 40).first);
    EXPECT_EQ(at(1, 40).first->parentWidget()->objectName(), QStringLiteral("gridFrozen"));
    clickCell(1, 40);
    type(QStringLiteral("9"));
    key(Qt::Key_Return);
    EXPECT_EQ(g->text(1, 40), "9");
    // Frozen cells go on scrolling with the table.
    view()->verticalScrollBar()->setValue(400);
    QApplication::processEvents();
    EXPECT_EQ(g->cellRect(1, 40).top(), g->cellRect(2, 40).top());
}

TEST_F(GridEvents, TextTipShowsBesideTheCellUnderThePointer) {
    g->setText(3, 2, QStringLiteral("Tempo run"));
    g->setFormula(2, 2, QStringLiteral("4*5"));
    g->setTextTips(grid::TipMode::Floating, 0, QFont(QStringLiteral("Arial"), 11), QColor(255, 255, 192),
                   QColor(0, 0, 128));
    g->setTextTipFetch([this](int col, int row, Grid::Tip& tip) {
        if (g->hasFormula(col, row)) tip.text = QStringLiteral("Formula =") + g->formula(col, row);
    });
    auto shownTip = [this]() -> QString {
        for (QLabel* l : g->findChildren<QLabel*>())
            if (l->isVisible()) return l->text();
        return {};
    };
    auto [w, p] = at(2, 2);
    QTest::mouseMove(w, p);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTip() == "Formula =4*5"; }, 5000)) << shownTip().toStdString();
    auto [w3, p3] = at(3, 2);
    QTest::mouseMove(w3, p3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTip() == "Tempo run"; }, 5000)) << shownTip().toStdString();
    // A key press puts the tip away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(shownTip(), "");
}

// A warning Qt gives while the test runs, caught.
class QtWarnings {
public:
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::handle); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    static QStringList& caught() {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) caught() << text;
    }
    QtMessageHandler previous_;
};

TEST_F(GridEvents, CodeThatChangesTheRowsEndsTheEditFirst) {
    // The cell being typed in when code changes the rows: the edit ends
    // there and then, its text in its own cell (which then goes where its
    // row goes), reported as any ended edit; no editor writes into the cell
    // its place holds afterwards.
    QtWarnings warnings;
    QtWarnings::caught().clear();
    struct Case {
        const char* name;
        std::function<void()> change;
        QStringList column;  // column 1 afterwards
    };
    const Case cases[] = {
        {"deleteRows", [this] { g->deleteRows(1); }, {"abc", "", ""}},
        {"insertRows", [this] { g->insertRows(1); }, {"", "", "abc", "", ""}},
        {"swapRows", [this] { g->swapRows(1, 2); }, {"abc", "", "", ""}},
        {"setMaxRows", [this] { g->setMaxRows(1); }, {""}},
        {"clearRow", [this] { g->clearRow(2); }, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->setMaxRows(0);
        g->setMaxRows(4);
        g->setFocus();
        g->setActiveCell(1, 2);
        type("abc");
        ASSERT_TRUE(g->isEditing());
        log.clear();
        c.change();
        EXPECT_FALSE(g->isEditing());
        EXPECT_EQ(log, QStringList({"edit 1,2 mode 0 changed", "change 1,2"}));
        QApplication::processEvents();
        QStringList column;
        for (int r = 1; r <= g->maxRows(); ++r) column << g->text(1, r);
        EXPECT_EQ(column, c.column);
    }
    EXPECT_TRUE(QtWarnings::caught().filter("commitData").isEmpty()) << QtWarnings::caught().join('\n').toStdString();
}

// A window with a sheet, a Save button (Alt+S) that logs what the sheet's
// cell C3 reads, and a text box beside them.
struct SaveWindow {
    QWidget window;
    Grid* sheet = new Grid(&window);
    QPushButton* save = new QPushButton(QStringLiteral("&Save"), &window);
    QLineEdit* notes = new QLineEdit(&window);
    QStringList log;

    SaveWindow() {
        auto* layout = new QVBoxLayout(&window);
        sheet->setMaxCols(3);
        sheet->setMaxRows(3);
        layout->addWidget(sheet);
        layout->addWidget(save);
        layout->addWidget(notes);
        QObject::connect(save, &QPushButton::clicked, [this] { log << "save reads " + sheet->text(2, 3); });
    }
    // Shows the window and types `typed` into C3.
    bool typeIntoTheCell(const QString& typed) {
        if (!window.isVisible()) window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) return false;
        sheet->setFocus();
        sheet->setActiveCell(2, 3);
        for (const QChar c : typed) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        return sheet->isEditing();
    }
};

TEST(GridEditing, AnAccessKeyEndsTheEditBeforeItsButtonActs) {
    // Alt+S presses a button of the window while a cell is being typed in:
    // the edit ends first, and the button's handler reads what was typed.
    SaveWindow w;
    QStringList& log = w.log;
    QObject::connect(w.sheet, &Grid::editMode, [&](int c, int r, int mode, bool) {
        log << QStringLiteral("edit %1,%2 mode %3").arg(c).arg(r).arg(mode);
    });
    ASSERT_TRUE(w.typeIntoTheCell(QStringLiteral("42")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(w.sheet->isEditing());
    QTest::qWait(200);  // the access key clicks its button as it comes up
    EXPECT_EQ(log, QStringList({"edit 2,3 mode 1", "edit 2,3 mode 0", "save reads 42"}));

    // A shortcut pressed while no cell is being typed in leaves the grid alone.
    w.sheet->setFocus();
    log.clear();
    QTest::keyClick(w.sheet, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(log, QStringList({"save reads 42"}));
}

// Closing the window while a cell is being typed in: what the cell takes is
// written before the window's own close handling runs (a window that saves
// as it closes saves it); a number it refuses keeps the window open with the
// cell and the refusal shown, as a Save would, and nothing closes unsaid.
TEST(GridEditing, ClosingTheWindowEndsTheEditOrMeetsTheRefusal) {
    Responders responders;
    responders.install();
    SaveWindow w;
    Grid* sheet = w.sheet;
    sheet->setText(2, grid::HeaderRow, QStringLiteral("Reps"));
    sheet->setIntegerCell(2, 3, 0, 50);
    sheet->setText(2, 3, QStringLiteral("8"));
    struct CloseLog : QObject {
        SaveWindow* w = nullptr;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Close) w->log << "closes with " + w->sheet->text(2, 3);
            return false;
        }
    } closeLog;
    closeLog.w = &w;
    w.window.installEventFilter(&closeLog);

    ASSERT_TRUE(w.typeIntoTheCell(QStringLiteral("42")));
    EXPECT_TRUE(w.window.close());
    EXPECT_EQ(w.log, QStringList({"closes with 42"}));
    EXPECT_FALSE(sheet->isEditing());

    w.log.clear();
    ASSERT_TRUE(w.typeIntoTheCell(QStringLiteral("51")));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    responders.expectMessage("Reps takes a number from 0 to 50.");
    EXPECT_FALSE(w.window.close());
    EXPECT_TRUE(responders.allUsed());
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(", ").toStdString();
    EXPECT_TRUE(w.window.isVisible());
    ASSERT_TRUE(sheet->isEditing());
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->selectedText(), "51");
    EXPECT_EQ(sheet->text(2, 3), "42");
    // Dropped by Esc, the window closes with the cell as it was.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(w.window.close());
    EXPECT_EQ(w.log, QStringList({"closes with 42"}));
    responders.uninstall();
}

TEST(GridEditing, ARefusedNumberStopsTheAccessKeyAndTheClickThatWouldSave) {
    // A number the cell refuses, then Alt+S or a click on Save: the refusal
    // comes first and the button does not act, so nothing is saved with the
    // cell's old text while the athlete believes the new number was taken.
    Responders responders;
    responders.install();
    SaveWindow w;
    Grid* sheet = w.sheet;
    QPushButton* save = w.save;
    QStringList& log = w.log;
    sheet->setText(2, grid::HeaderRow, QStringLiteral("Reps"));
    sheet->setIntegerCell(2, 3, 0, 50);
    sheet->setText(2, 3, QStringLiteral("8"));
    QObject::connect(sheet, &Grid::change, [&](int c, int r) { log << QStringLiteral("change %1,%2").arg(c).arg(r); });
    ASSERT_TRUE(w.typeIntoTheCell(QStringLiteral("51")));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    const std::function<void()> leaves[] = {
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier); },
        [&] { QTest::mouseClick(save, Qt::LeftButton); },
        [&] { QTest::mouseClick(w.notes, Qt::LeftButton); },
    };
    for (const auto& leave : leaves) {
        responders.expectMessage("Reps takes a number from 0 to 50.");
        leave();
        QTest::qWait(200);  // an access key would click its button as it comes up
        EXPECT_TRUE(responders.allUsed());
        EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
        EXPECT_FALSE(save->isDown());
        ASSERT_TRUE(sheet->isEditing());
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->selectedText(), "51");
    }
    // Corrected, the access key saves what was typed.
    QTest::keyClick(editor, '4');
    QTest::keyClick(editor, '2');
    QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(log, QStringList({"change 2,3", "save reads 42"}));
    EXPECT_TRUE(responders.allUsed());

    // Another window goes on working while a refused number waits in this one.
    QWidget other;
    auto* otherButton = new QPushButton(QStringLiteral("Other"), &other);
    QObject::connect(otherButton, &QPushButton::clicked, [&] { log << "other"; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ASSERT_TRUE(w.typeIntoTheCell(QStringLiteral("51")));
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    log.clear();
    QTest::mouseClick(otherButton, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(log, QStringList({"other"}));
    EXPECT_TRUE(sheet->isEditing());

    // Code hides the grid with the number in it: the athlete could not correct
    // it there, so it is dropped and said so, and the next click acts.
    responders.expectMessage("Reps takes a number from 0 to 50. The cell is left as it was.");
    sheet->hide();
    QTest::qWait(50);
    EXPECT_TRUE(responders.allUsed());
    EXPECT_FALSE(sheet->isEditing());
    EXPECT_EQ(sheet->text(2, 3), "42");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"other", "save reads 42"}));
    EXPECT_TRUE(responders.allUsed());
    responders.uninstall();
}
