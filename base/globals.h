#pragma once
// Hand-over state shared by the forms: the signed-in athlete, the open
// databases, and the values one window hands to the next. One instance of each
// for the whole run; nothing resets them except their writers.

#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// ---- Sign-in state
inline QString CurrentUserID;     // the signed-in athlete's User_ID, as digits
inline QString CurrentUserName;
inline QString UserSex;           // "M" or "F"
// Only the stored password hash of the athlete (empty for none): enough to
// verify a typed password, never the password itself.
inline QString UserPassword;
inline QString WeightUnit;        // lifting unit "lbs" or "kg"
inline int UserAge = 0;

// ---- Start-up and dialog outcomes
inline bool StartupInProgress = false;
inline bool DialogCancelled = false;
inline bool NewAthleteMode = false;
inline bool ChangesPending = false;

// ---- Activities opened from the planner
inline QString EntryKey;
inline QString EntryName;
inline bool NewEntry = false;
inline QDateTime NewEntryStart;
inline QString StartMealName;
inline QDate CopiedDay;
inline bool CopyMode = false;

// ---- Texts handed to a dialog and back
inline QString PassedText;
inline QString PassedFoodID;
inline QString PassedMealID;
inline QString PassedDate;
inline QString NameDialogMode;
inline QString MoveFoodName;
inline QString DialogResult;
inline bool NutSearchAllGroups = false;
inline bool NutSearchAddFood = false;
inline QString ReportFileName;
inline bool ModalCall = false;
inline QString WorkDate;
inline QString TempDate;
inline bool BusyFlag = false;

// ---- Theme: back colour of themed forms as an OLE colour value. A value with
// the high bit set (0x80000000 | n) names system colour n.
constexpr qint64 DefaultFormBackColor = 10841658;  // RGB 58, 110, 165
inline qint64 FormBackColor = DefaultFormBackColor;

// ---- Databases: the library and the user database, opened by OpenDatabases.
inline QString MainDbPath;
inline QString UserDbPath;
inline db::Database MainDb;
inline db::Database UserDb;

// Special keys of saved meals.
constexpr int LibraryMealID = 9999;
constexpr int LibraryMealGroupID = 65;
