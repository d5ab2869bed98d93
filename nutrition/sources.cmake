verbeno_logic(nutrition
  nutritioncalc.cpp nutritioncalc.h
  nutritiondata.cpp nutritiondata.h
  foodlibrary.cpp foodlibrary.h
)

# What later windows reach of the nutrition log: its openers, set by the shell.
verbeno_published(nutrition
  nutritionwindows.h nutrientgrid.h
)
verbeno_forms(nutrition
  nutrientgrid.cpp
  frmNutrition.cpp frmNutrition.h
  frmNutrition_day.cpp frmNutrition_picker.cpp frmNutrition_charts.cpp frmNutrition_clipboard.cpp
  frmChangeAmt.cpp frmChangeAmt.h
  frmNutSearch.cpp frmNutSearch.h
  frmFoods.cpp frmFoods.h frmFoods_save.cpp frmFoods_commands.cpp
  frmMoveFood.cpp frmMoveFood.h
  frmFoodCategories.cpp frmFoodCategories.h
  frmMealSave.cpp frmMealSave.h
  frmGraphs.cpp frmGraphs.h
)
