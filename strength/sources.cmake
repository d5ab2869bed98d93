# Strength library: data records of the workout pages, the exercise catalogue,
# workout templates with their sheets and the page import, strength goals.
verbeno_logic(strength
  datatags.cpp datatags.h
  catalogue.cpp catalogue.h
  workouts.cpp workouts.h
  templatesheet.cpp templatesheet.h
  workoutpage.cpp workoutpage.h
  workoutimport.cpp workoutimport.h
  goals.cpp goals.h
)
