#pragma once
// The planner's day tools, run by the main window's menu items: copy, paste
// and delete a whole day (the calendar's pop-up menu), and the schedule import
// and calendar export (File menu).

namespace planner {

// Remembers the selected day when it holds entries; otherwise forgets any copy.
void CopyDay();
// Copies every entry of the remembered day, with its strength sets or
// endurance workout, onto the selected day under new keys.
void PasteDay();
// Asks, then deletes every entry of the selected day with all its rows.
void DeleteDay();
// Reads a schedule file of competitions chosen by the user and schedules every line.
void ImportSchedule();
// Writes the day view's appointments to a vCalendar file chosen by the user.
void ExportCalendar();

}  // namespace planner
