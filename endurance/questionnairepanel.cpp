/*
 * Builds the questionnaire widget and moves answers between its controls and PsychAnswers. The
 * constructor creates each control, lays the questions out in two grid columns, and connects every
 * change signal to edited(). Each Yes/No pair gets a QButtonGroup in groups_, indexed by Pair,
 * with id 0 for Yes and 1 for No. answers() reads the controls into a PsychAnswers and
 * setAnswers() writes one back; load() and save() pass these through loadPsych and savePsych on
 * UserDb with the panel's log. clear() empties every control.
 */
#include "endurance/questionnairepanel.h"

#include "base/controls.h"
#include "base/forms.h"
#include "base/globals.h"
#include "platform/lists/combobox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>

namespace endurance {

namespace {

// A text box of several lines that wraps, scrolls and takes at most `maxLength` characters.
QPlainTextEdit* notes(QWidget* parent, const QString& name, int maxLength) {
    auto* t = ui::make<QPlainTextEdit>(parent, name);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setTabChangesFocus(true);
    // The height fits two lines of the current font plus a fixed margin, whatever font the widget
    // gets.
    t->setFixedHeight(t->fontMetrics().lineSpacing() * 2 + 12);
    // The limit is applied after the change: any text longer than maxLength, typed or pasted, is
    // cut back to its first maxLength characters.
    QObject::connect(t, &QPlainTextEdit::textChanged, t, [t, maxLength] {
        const QString text = t->toPlainText();
        if (text.size() <= maxLength) return;
        // A paste or a typed character beyond the limit is cut off at the end.
        QSignalBlocker quiet(t);
        t->setPlainText(text.left(maxLength));
        // This puts the cursor after the kept text, so typing continues where the text was cut.
        t->moveCursor(QTextCursor::End);
    });
    return t;
}

QLabel* question(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

}  // namespace

QuestionnairePanel::QuestionnairePanel(PsychLog log, QWidget* parent) : QWidget(parent), log_(log) {
    setObjectName(QStringLiteral("Psychology"));
    // strength picks the strength log's captions and decides whether the sleep pair enables Save.
    const bool strength = log == PsychLog::Strength;

    // Buttons are named name_0 for Yes and name_1 for No and get ids 0 and 1 in their group;
    // pairAnswer and setPair depend on those ids.
    auto yesNo = [this](QWidget* parent, const QString& name, QRadioButton** pair, Pair which) {
        pair[0] = ui::option(parent, name + QStringLiteral("_0"), QStringLiteral("Yes"));
        pair[1] = ui::option(parent, name + QStringLiteral("_1"), QStringLiteral("No"));
        // The group is parented to the panel and, being exclusive by default, allows only one
        // option of the pair to be checked.
        groups_[which] = new QButtonGroup(this);
        groups_[which]->addButton(pair[0], 0);
        groups_[which]->addButton(pair[1], 1);
    };
    // A Yes/No pair in a small frame of its own.
    auto framedPair = [&](const QString& frameName, const QString& name, QRadioButton** pair, Pair which) {
        QGroupBox* f = ui::frame(this, frameName, QString());
        f->setFlat(false);
        yesNo(f, name, pair, which);
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(6, 2, 6, 2);
        h->addWidget(pair[0]);
        h->addWidget(pair[1]);
        return f;
    };
    // Each list is stored in cboRating[i] and filled from ratingEntries(), so its first entry is
    // the empty one.
    auto rating = [this](int i) {
        cboRating[i] = ui::make<lists::ComboBox>(this, QStringLiteral("cboRating_%1").arg(i));
        for (const QString& entry : ratingEntries()) cboRating[i]->addItem(entry);
        cboRating[i]->setMinimumWidth(100);
        return cboRating[i];
    };

    // The goals pair sits directly on the panel in its own row layout; the other four pairs each
    // get a frame.
    yesNo(this, QStringLiteral("optGoals"), optGoals, Goals);
    txtGoals = notes(this, QStringLiteral("txtGoals"), 100);
    txtDifferent = notes(this, QStringLiteral("txtDifferent"), 100);
    fraSleep = framedPair(QStringLiteral("fraSleep"), QStringLiteral("optSleep"), optSleep, Sleep);
    fraDoubt = framedPair(QStringLiteral("fraDoubt"), QStringLiteral("optDoubt"), optDoubt, Doubt);
    txtDoubt = notes(this, QStringLiteral("txtDoubt"), 100);
    txtControlLevel = ui::textBox(this, QStringLiteral("txtControlLevel"), 20);
    fraVis = framedPair(QStringLiteral("fraVis"), QStringLiteral("optVis"), optVis, Vis);
    txtVis = notes(this, QStringLiteral("txtVis"), 100);
    fraUnexpected = framedPair(QStringLiteral("fraUnexpected"), QStringLiteral("optun"), optun, Unexpected);
    txtUnforseen = notes(this, QStringLiteral("txtUnforseen"), 100);
    txtRating = ui::textBox(this, QStringLiteral("txtRating"), 10);
    txtRating->setMaximumWidth(80);
    txtControlLevel->setMaximumWidth(180);

    // Two columns of questions.
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    // Both grids share the same spacing and let column 0, the question text, take any extra width.
    for (QGridLayout* g : {left, right}) {
        g->setVerticalSpacing(4);
        g->setHorizontalSpacing(8);
        g->setColumnStretch(0, 1);
    }
    // r counts grid rows. A question that shares its row with a control uses r, and the control's
    // add moves it on with r++; full-width items span two columns.
    int r = 0;
    auto goalsPair = new QHBoxLayout;
    goalsPair->addWidget(optGoals[0]);
    goalsPair->addWidget(optGoals[1]);
    left->addWidget(question(this, QStringLiteral("Did you accomplish the goals of yor workout?")), r, 0);
    left->addLayout(goalsPair, r++, 1);
    left->addWidget(question(this, QStringLiteral("If no, why not?")), r++, 0, 1, 2);
    left->addWidget(txtGoals, r++, 0, 1, 2);
    left->addWidget(question(this, QStringLiteral("What might you do differently to make your workouts more "
                                                  "successful and enjoyable?")),
                    r++, 0, 1, 2);
    left->addWidget(txtDifferent, r++, 0, 1, 2);
    left->addWidget(
        question(this, QStringLiteral("What was your level of motivation before and during your workout?")), r++, 0,
        1, 2);
    auto* motivation = new QHBoxLayout;
    motivation->addWidget(new QLabel(QStringLiteral("before"), this));
    motivation->addWidget(rating(0));
    motivation->addSpacing(12);
    motivation->addWidget(new QLabel(QStringLiteral("during"), this));
    motivation->addWidget(rating(1));
    motivation->addStretch(1);
    left->addLayout(motivation, r++, 0, 1, 2);
    left->addWidget(question(this, QStringLiteral("Did you sleep well before working out?")), r, 0);
    left->addWidget(fraSleep, r++, 1);
    left->addWidget(question(this, QStringLiteral("What was your level of focus during the workout?")), r, 0);
    left->addWidget(rating(2), r++, 1);
    left->addWidget(question(this, QStringLiteral("What was your level of confidence?")), r, 0);
    left->addWidget(rating(3), r++, 1);
    left->addWidget(question(this, QStringLiteral("Did you have any doubts, worries or fears?")), r, 0);
    left->addWidget(fraDoubt, r++, 1);
    left->addWidget(question(this, QStringLiteral("If so, what were they?")), r++, 0, 1, 2);
    left->addWidget(txtDoubt, r++, 0, 1, 2);
    // A stretch row under the last question keeps the rows packed at the top when the column is
    // taller than its content.
    left->setRowStretch(r, 1);

    r = 0;
    right->addWidget(question(this, QStringLiteral("Activation Level?")), r, 0);
    right->addWidget(rating(4), r++, 1);
    right->addWidget(question(this, QStringLiteral("Stress Level?")), r, 0);
    right->addWidget(rating(5), r++, 1);
    right->addWidget(
        question(this, QStringLiteral("What level of control did you feel you had during your workout?")), r++, 0, 1,
        2);
    right->addWidget(txtControlLevel, r++, 0, 1, 2);
    right->addWidget(question(this, QStringLiteral("Did you use visualization?")), r, 0);
    right->addWidget(fraVis, r++, 1);
    right->addWidget(question(this, QStringLiteral("If yes, how so?")), r++, 0, 1, 2);
    right->addWidget(txtVis, r++, 0, 1, 2);
    // This caption and the one for the unexpected question are the only texts that differ between
    // the two logs.
    right->addWidget(question(this, strength ? QStringLiteral("What was your level of commitment?")
                                             : QStringLiteral("What was your level of committment?")),
                     r, 0);
    right->addWidget(rating(6), r++, 1);
    right->addWidget(question(this, QStringLiteral("Did anything unforeseen or unexpected happen?")), r, 0);
    right->addWidget(fraUnexpected, r++, 1);
    right->addWidget(question(this, strength ? QStringLiteral("If so, how did this affect you?")
                                             : QStringLiteral("How did this affect you?")),
                     r++, 0, 1, 2);
    right->addWidget(txtUnforseen, r++, 0, 1, 2);
    auto* overall = question(this, QStringLiteral("From 1- 10, rate your overall feeling of effectiveness for "
                                                  "this workout."));
    right->addWidget(overall, r, 0);
    right->addWidget(txtRating, r++, 1);
    right->setRowStretch(r, 1);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(20);
    // Equal stretch lets the two columns share the panel's width evenly.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // Any answer enables the log's Save; the endurance log leaves the sleep question out.
    for (QPlainTextEdit* t : {txtGoals, txtDifferent, txtDoubt, txtVis, txtUnforseen})
        connect(t, &QPlainTextEdit::textChanged, this, &QuestionnairePanel::edited);
    for (QLineEdit* t : {txtControlLevel, txtRating})
        connect(t, &QLineEdit::textChanged, this, &QuestionnairePanel::edited);
    // idClicked fires on a user click and not on setChecked. setAnswers therefore emits edited
    // only through the text boxes, whose setters do emit textChanged.
    for (Pair p : {Goals, Doubt, Vis, Unexpected})
        connect(groups_[p], &QButtonGroup::idClicked, this, &QuestionnairePanel::edited);
    if (strength) connect(groups_[Sleep], &QButtonGroup::idClicked, this, &QuestionnairePanel::edited);
    for (lists::ComboBox* c : cboRating) connect(c, &lists::ComboBox::click, this, &QuestionnairePanel::edited);
}

// An empty answer leaves whatever option was checked before; only clear() unchecks a pair.
void QuestionnairePanel::setPair(Pair pair, const std::optional<bool>& answer) {
    QButtonGroup* g = groups_[pair];
    if (!answer) return;
    // Checking one button of the exclusive group unchecks the other.
    g->button(*answer ? 0 : 1)->setChecked(true);
}

std::optional<bool> QuestionnairePanel::pairAnswer(Pair pair) const {
    // checkedId() is -1 while neither option is checked, which reads as no answer; otherwise id 0
    // is Yes.
    const int id = groups_[pair]->checkedId();
    if (id < 0) return std::nullopt;
    return id == 0;
}

PsychAnswers QuestionnairePanel::answers() const {
    PsychAnswers a;
    a.goals = pairAnswer(Goals);
    a.goalsText = txtGoals->toPlainText();
    a.different = txtDifferent->toPlainText();
    for (int i = 0; i < 7; ++i) a.ratings[i] = cboRating[i]->text();
    a.sleep = pairAnswer(Sleep);
    a.doubts = pairAnswer(Doubt);
    a.doubtText = txtDoubt->toPlainText();
    a.controlLevel = txtControlLevel->text();
    a.vis = pairAnswer(Vis);
    a.visText = txtVis->toPlainText();
    a.unexpected = pairAnswer(Unexpected);
    a.unexpectedText = txtUnforseen->toPlainText();
    a.rating = txtRating->text();
    return a;
}

void QuestionnairePanel::setAnswers(const PsychAnswers& a) {
    // Fields are written one by one in the order of the form's questions; the ratings are split to
    // match it.
    setPair(Goals, a.goals);
    txtGoals->setPlainText(a.goalsText);
    txtDifferent->setPlainText(a.different);
    for (int i = 0; i < 4; ++i) SelectListItem(cboRating[i], a.ratings[i]);
    setPair(Sleep, a.sleep);
    setPair(Doubt, a.doubts);
    txtDoubt->setPlainText(a.doubtText);
    SelectListItem(cboRating[4], a.ratings[4]);
    SelectListItem(cboRating[5], a.ratings[5]);
    txtControlLevel->setText(a.controlLevel);
    setPair(Vis, a.vis);
    txtVis->setPlainText(a.visText);
    SelectListItem(cboRating[6], a.ratings[6]);
    setPair(Unexpected, a.unexpected);
    txtUnforseen->setPlainText(a.unexpectedText);
    txtRating->setText(a.rating);
}

bool QuestionnairePanel::load(const PsychKey& key) {
    // Without a stored row the controls are left untouched, so earlier answers stay shown unless
    // clear() was called.
    const std::optional<PsychAnswers> stored = loadPsych(UserDb, key, log_);
    if (!stored) return false;
    setAnswers(*stored);
    return true;
}

// Saves what the controls show now, under the panel's log, so the strength log always writes its
// goals column.
void QuestionnairePanel::save(const PsychKey& key) const { savePsych(UserDb, key, answers(), log_); }

void QuestionnairePanel::clear() {
    for (QButtonGroup* g : groups_) {
        // An exclusive group keeps one option on; lift that while both go off.
        g->setExclusive(false);
        // Unchecking both buttons makes checkedId() -1, so pairAnswer reports the pair as
        // unanswered.
        for (QAbstractButton* b : g->buttons()) b->setChecked(false);
        g->setExclusive(true);
    }
    for (QPlainTextEdit* t : {txtGoals, txtDifferent, txtDoubt, txtVis, txtUnforseen}) t->clear();
    txtControlLevel->clear();
    txtRating->clear();
    for (lists::ComboBox* c : cboRating) c->setListIndex(-1);
}

}  // namespace endurance
