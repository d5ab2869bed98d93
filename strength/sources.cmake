# Strength training: the strength log's calculations, its rows and the
# workout sheet (logic); the strength log window (windows).
verbeno_logic(strength
  strengthcalc.cpp strengthcalc.h
  strengthdata.cpp strengthdata.h
  datatags.cpp datatags.h
  workoutsheet.cpp workoutsheet.h
)

verbeno_forms(strength
  frmStrengthLog.cpp frmStrengthLog.h
  frmStrengthLog_grid.cpp frmStrengthLog_history.cpp frmStrengthLog_save.cpp frmStrengthLog_sheet.cpp
)
