# Endurance log: each group below belongs to one part of the log, so that the
# lists of the workout window, the library and the history stay apart.

# ---- questionnaire (shared with the strength log)
verbeno_logic(endurance
  questionnaire.cpp questionnaire.h
)
verbeno_forms(endurance
  questionnairepanel.cpp questionnairepanel.h
)

# ---- workout log: calculations
verbeno_logic(endurance
  calories.cpp calories.h
  duration.cpp duration.h
  speed.cpp speed.h
)

# ---- workout log: rows and library reads
verbeno_logic(endurance
  librarydata.cpp librarydata.h
  workoutdata.cpp workoutdata.h
)
