verbeno_logic(profile
  bodycalc.cpp bodycalc.h
  conditioning.cpp conditioning.h
  dietsplit.cpp dietsplit.h
  heartzones.cpp heartzones.h
  intensity.cpp intensity.h
  mealslots.cpp mealslots.h
  musclegroups.cpp musclegroups.h
  nutrientgoals.cpp nutrientgoals.h
  profilelists.cpp profilelists.h
  profilesave.cpp profilesave.h
  weeklygoal.cpp weeklygoal.h
)

verbeno_forms(profile
  frmUserInfo.cpp frmUserInfo.h
  frmUserInfo_heart.cpp frmUserInfo_layout.cpp frmUserInfo_nutrition.cpp frmUserInfo_personal.cpp
  frmUserInfo_save.cpp frmUserInfo_strength.cpp frmUserInfo_weight.cpp
  frmCondition.cpp frmCondition.h
  frmNewUser.cpp frmNewUser.h
)
