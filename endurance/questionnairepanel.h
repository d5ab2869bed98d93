#pragma once
// The "Psychology" tab of both workout logs: eighteen questions on how the
// workout went, kept as one Daily_Psych row per workout and day
// (endurance/questionnaire.h).
//
// Use:
//   auto* psych = new endurance::QuestionnairePanel(endurance::PsychLog::Strength, tabPage);
//   connect(psych, &endurance::QuestionnairePanel::edited, ...);  // enables the log's Save
//   psych->load({CurrentUserID, day, workoutName, EntryKey});     // opening an existing entry
//   psych->save({CurrentUserID, day, workoutName, EntryKey});     // once per day saved
//   psych->clear();                                               // no answer given
//
// load() and save() work on the user database (UserDb) and throw db::Error on
// a database failure. save() replaces the workout's row of that day; called
// inside the caller's transaction it becomes part of it, so the caller's
// rollback takes it back too. The rating lists hold their six entries from
// the start, none selected. The controls carry their names for tests:
// optGoals_0 ("Yes") / optGoals_1 ("No"), txtGoals, txtDifferent,
// cboRating_0 .. cboRating_6, optSleep_0/1, optDoubt_0/1, txtDoubt,
// txtControlLevel, optVis_0/1, txtVis, optun_0/1, txtUnforseen, txtRating.

#include "endurance/questionnaire.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
namespace lists { class ComboBox; }

namespace endurance {

class QuestionnairePanel : public QWidget {
    Q_OBJECT
public:
    explicit QuestionnairePanel(PsychLog log, QWidget* parent = nullptr);

    // The stored answers of a workout; true when it has a row. Without a row
    // the panel stays as it was.
    bool load(const PsychKey& key);
    // Writes the panel's answers as the workout's row of that day.
    void save(const PsychKey& key) const;
    // Every text empty, no rating and no Yes/No option chosen.
    void clear();

    // The answers as shown.
    PsychAnswers answers() const;
    // Shows stored answers: a rating that is no entry of its list selects
    // none; an empty Yes/No answer leaves its pair as it is.
    void setAnswers(const PsychAnswers& answers);

    PsychLog log() const { return log_; }

    // ---- the controls
    QRadioButton* optGoals[2] = {};
    QPlainTextEdit* txtGoals = nullptr;
    QPlainTextEdit* txtDifferent = nullptr;
    lists::ComboBox* cboRating[7] = {};
    QGroupBox* fraSleep = nullptr;
    QRadioButton* optSleep[2] = {};
    QGroupBox* fraDoubt = nullptr;
    QRadioButton* optDoubt[2] = {};
    QPlainTextEdit* txtDoubt = nullptr;
    QLineEdit* txtControlLevel = nullptr;
    QGroupBox* fraVis = nullptr;
    QRadioButton* optVis[2] = {};
    QPlainTextEdit* txtVis = nullptr;
    QGroupBox* fraUnexpected = nullptr;
    QRadioButton* optun[2] = {};
    QPlainTextEdit* txtUnforseen = nullptr;
    QLineEdit* txtRating = nullptr;

signals:
    // The user (or a load) changed an answer: the log enables its Save button.
    void edited();

private:
    enum Pair { Goals, Sleep, Doubt, Vis, Unexpected, PairCount };
    void setPair(Pair pair, const std::optional<bool>& answer);
    std::optional<bool> pairAnswer(Pair pair) const;
    PsychLog log_;
    QButtonGroup* groups_[PairCount] = {};
};

}  // namespace endurance
