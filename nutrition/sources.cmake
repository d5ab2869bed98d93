verbeno_logic(nutrition
  nutritioncalc.cpp nutritioncalc.h
  nutritiondata.cpp nutritiondata.h
)

verbeno_forms(nutrition
  nutritionwindows.h
  frmNutrition.cpp frmNutrition.h
  frmNutrition_day.cpp frmNutrition_picker.cpp frmNutrition_charts.cpp
  frmChangeAmt.cpp frmChangeAmt.h
)
