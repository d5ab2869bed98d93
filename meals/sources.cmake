# Saved meals and the meal library, the meal planner, the shopping list and recipes.
verbeno_logic(meals
)

verbeno_forms(meals
)

# Recipes: the recipe rows and their totals, the recipe page and recipes
# from the web exchange (logic); the recipe book and the ingredient editor (windows).
verbeno_logic(meals
  recipes.cpp recipes.h
  recipepage.cpp recipepage.h
  recipeexchange.cpp recipeexchange.h
)
verbeno_forms(meals
  recipeparts.cpp recipeparts.h
  frmRecipe.cpp frmRecipe.h frmRecipe_recipe.cpp
  frmRecipeIngredient.cpp frmRecipeIngredient.h
)
