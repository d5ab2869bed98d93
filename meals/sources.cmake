# Saved meals and the meal library, the meal planner, the shopping list and recipes.
verbeno_logic(meals
  meallibrary.cpp meallibrary.h
)

verbeno_forms(meals
  frmMealLibrary.cpp frmMealLibrary.h frmMealLibrary_meal.cpp
)
