# Endurance log: each group below belongs to one part of the log, so that the
# lists of the workout window, the library and the history stay apart.

# ---- questionnaire (shared with the strength log)
verbeno_logic(endurance
  questionnaire.cpp questionnaire.h
)
verbeno_published(endurance
  questionnairepanel.h
)
verbeno_forms(endurance
  questionnairepanel.cpp
)

# ---- workout log: calculations
verbeno_logic(endurance
  calories.cpp calories.h
  duration.cpp duration.h
  speed.cpp speed.h
)

# ---- workout log: rows and library reads, and the window
verbeno_logic(endurance
  librarydata.cpp librarydata.h
  workoutdata.cpp workoutdata.h
  history.cpp history.h
  workoutreport.cpp workoutreport.h
)

# ---- heart-rate readings, zones and the monitors' files
verbeno_logic(endurance
  heartrate.cpp heartrate.h
  monitorfiles.cpp monitorfiles.h monitorpolar.cpp monitorfixed.cpp
)
verbeno_forms(endurance
  frmExerciseLog.cpp frmExerciseLog.h
  frmExerciseLog_calc.cpp frmExerciseLog_fields.cpp frmExerciseLog_intervals.cpp frmExerciseLog_layout.cpp
  frmExerciseLog_save.cpp frmExerciseLog_history.cpp frmExerciseLog_heartrate.cpp frmExerciseLog_report.cpp
  frmHRM.cpp frmHRM.h frmHRM_import.cpp
)

# ---- the exercise and sport library, its field templates and the selection lists
verbeno_logic(endurance
  exerciselibrary.cpp exerciselibrary.h
  selectionlists.cpp selectionlists.h
)
verbeno_forms(endurance
  frmExerciseForms.cpp frmExerciseForms.h frmExerciseForms_fields.cpp
  frmSelections.cpp frmSelections.h
)
