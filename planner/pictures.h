#pragma once
// The planner's small pictures, 18 x 18 pixels, drawn by the program itself.
//
// Exercise pictures 1 to 54: the numbers stored in calendar.Image and
// endurance_exercises.Image (1 competition, 2 strength workout, 3 intervals,
// 4 running ... 29 martial arts, the rest general sports symbols).
// Item pictures 1 to 4: 1 weigh-in (a scale), 2 meal (a plate), 3 wellness
// (a heart), 4 appointment (a clock face).

#include <QPixmap>

namespace planner {

constexpr int PictureSize = 18;
constexpr int ExercisePictureCount = 54;
constexpr int ItemPictureCount = 4;

enum ItemPictureNumber { PictureWeighIn = 1, PictureMeal = 2, PictureWellness = 3, PictureClock = 4 };

// A null picture for a number outside the list. With a size, the same
// drawing larger (for buttons).
QPixmap exercisePicture(int number, int size = PictureSize);
QPixmap itemPicture(int number, int size = PictureSize);

// Larger drawings of the planner window: the glass beside the water box and
// the strength tab's picture.
QPixmap glassPicture(const QSize& size);

}  // namespace planner
