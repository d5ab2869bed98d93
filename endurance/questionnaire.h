#pragma once
// The post-workout questionnaire: one Daily_Psych row per workout and day,
// keyed by athlete, day, workout name and calendar key. Both workout logs
// (endurance and strength) keep their answers here.
//
// Yes/No columns hold -1 for Yes and 0 for No. An unanswered Yes/No question
// is left out of the row, so it keeps the table's default; only the strength
// log writes its goals question always (-1 or 0).

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace db { class Database; }

namespace endurance {

// Which log the questionnaire belongs to: the two differ in two captions, in
// the goals question's storage, and in whether the sleep answer enables Save.
enum class PsychLog { Endurance, Strength };

// The row's key.
struct PsychKey {
    QString userId;
    QDate day;
    QString name;  // the workout's name as shown in the log's title
    QString key;   // the calendar key
};

// The answers as the panel holds them. A Yes/No answer is empty while
// neither option is chosen.
struct PsychAnswers {
    std::optional<bool> goals;        // AccomplishGoals
    QString goalsText;                // AccompishText
    QString different;                // AccomplishDifferent
    std::array<QString, 7> ratings;   // Levelbefore, Levelafter, Levelfocus, LevelConfidence,
                                      // LevelActivation, LevelStress, LevelCommitted
    std::optional<bool> sleep;
    std::optional<bool> doubts;
    QString doubtText;
    QString controlLevel;             // LevelControl
    std::optional<bool> vis;
    QString visText;
    std::optional<bool> unexpected;
    QString unexpectedText;
    QString rating;                   // LevelRating, kept exactly as typed
};

// The six entries of every rating list, the empty one first.
const std::array<QString, 6>& ratingEntries();

// The stored row of a workout, or nothing when it has none. A stored Yes/No
// of -1 reads as Yes and 0 as No; anything else leaves the answer empty,
// except the strength log's goals question, which reads every value other
// than Yes as No.
std::optional<PsychAnswers> loadPsych(const db::Database& user, const PsychKey& key, PsychLog log);

// Replaces the workout's row of that day by one holding these answers: the
// free texts trimmed (the overall rating as typed), the ratings as given.
// Runs in its own transaction, nested in the caller's when there is one.
void savePsych(db::Database& user, const PsychKey& key, const PsychAnswers& answers, PsychLog log);

}  // namespace endurance
