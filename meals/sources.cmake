# Saved meals and the meal library, the meal planner, the shopping list and recipes.
verbeno_logic(meals
)

verbeno_forms(meals
)
