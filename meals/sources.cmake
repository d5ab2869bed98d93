# Saved meals and the meal library, the meal planner, the shopping list and recipes.
verbeno_logic(meals
  meallibrary.cpp meallibrary.h
)

verbeno_forms(meals
  frmMealLibrary.cpp frmMealLibrary.h frmMealLibrary_meal.cpp
)

# Window headers that other folders' windows may include: hook headers (openers,
# day-items sources) that the shell sets in shell/connectwindows.cpp.
verbeno_published(meals
)
