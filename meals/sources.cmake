# Saved meals and the meal library, the meal planner, the shopping list and recipes.
verbeno_logic(meals
  meallibrary.cpp meallibrary.h
  mealplanner.cpp mealplanner.h
  shoppinglist.cpp shoppinglist.h
)

verbeno_forms(meals
  frmMealLibrary.cpp frmMealLibrary.h frmMealLibrary_meal.cpp
  frmMealSchedule.cpp frmMealSchedule.h frmMealSchedule_meal.cpp
  frmShop.cpp frmShop.h
  headings.h
)

# Window headers that other folders' windows may include: hook headers (openers,
# day-items sources) that the shell sets in shell/connectwindows.cpp.
verbeno_published(meals
)

# Recipes: the recipe rows and their totals, the recipe page and recipes
# from the web exchange (logic); the recipe book and the ingredient editor (windows).
verbeno_logic(meals
  recipes.cpp recipes.h
  recipepage.cpp recipepage.h
  recipeexchange.cpp recipeexchange.h
)
verbeno_forms(meals
  frmRecipe.cpp frmRecipe.h frmRecipe_recipe.cpp
  frmRecipeIngredient.cpp frmRecipeIngredient.h
)
