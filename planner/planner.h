#pragma once
// What the rest of the program uses of the day planner.

// Shows the planner (the main window's only child window) for the signed-in athlete.
void ShowPlanner();
// Closes the planner; its close saves its settings.
void UnloadPlanner();
bool PlannerLoaded();
// Recomputes the selected day's calorie balance (loads the planner when needed).
void UpdateDayBalance();
// Refills the planner's list of the day's items.
void LoadDayItems();
