# Strength library: data records of the workout pages, the exercise catalogue,
# workout templates with their sheets and the page import, strength goals.
verbeno_logic(strength
  setrow.h
  datatags.cpp datatags.h
  catalogue.cpp catalogue.h
  workouts.cpp workouts.h
  templatesheet.cpp templatesheet.h
  workoutpage.cpp workoutpage.h
  workoutimport.cpp workoutimport.h
  goals.cpp goals.h
)

# The strength library's windows: exercise catalogue, muscle-group dialog,
# exercise information, goal builder and workout library.
verbeno_forms(strength
  formparts.cpp formparts.h
  exercisepicture.cpp exercisepicture.h
  frmStrengthInfo.cpp frmStrengthInfo.h
  frmMuscleGroup.cpp frmMuscleGroup.h
  frmExercise.cpp frmExercise.h
  frmStrengthGoals.cpp frmStrengthGoals.h
  frmStrengthWorkouts.cpp frmStrengthWorkouts.h frmStrengthWorkouts_grid.cpp frmStrengthWorkouts_save.cpp
)

# What other windows open of the strength library: the workout library and its page import.
verbeno_published(strength
  strengthwindows.h
)

# Strength log: its calculations, its rows and the workout sheet of a logged
# workout (logic); the strength log window (windows).
verbeno_logic(strength
  strengthcalc.cpp strengthcalc.h
  strengthdata.cpp strengthdata.h
  workoutsheet.cpp workoutsheet.h
)
verbeno_forms(strength
  frmStrengthLog.cpp frmStrengthLog.h
  frmStrengthLog_grid.cpp frmStrengthLog_history.cpp frmStrengthLog_save.cpp frmStrengthLog_sheet.cpp
)
