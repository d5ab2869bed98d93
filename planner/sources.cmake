verbeno_logic(planner
  calendarentries.cpp calendarentries.h
  daybalance.cpp daybalance.h
  dayentries.cpp dayentries.h
  daylog.cpp daylog.h
  plannersettings.cpp plannersettings.h
  schedulefile.cpp schedulefile.h
)

# What other windows use of the planner: the planner's window implements
# planner.h (and with it the working day), the shell sets the openers of
# activitywindows.h, and pictures.h draws the exercise and item pictures.
verbeno_published(planner
  planner.h activitywindows.h pictures.h
)
verbeno_forms(planner
  pictures.cpp
  daytools.cpp daytools.h
  frmAppointment.cpp frmAppointment.h
  frmQuickPick.cpp frmQuickPick.h
  frmSched2.cpp frmSched2.h
  frmSched2_activities.cpp frmSched2_balance.cpp frmSched2_dayview.cpp frmSched2_lists.cpp frmSched2_log.cpp
)
