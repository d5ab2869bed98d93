# Reports, the log book, printouts, exports and the web exchange browser.
verbeno_logic(reports
  nutritionreports.cpp nutritionreports.h
  nutrientchoice.cpp nutrientchoice.h
)

verbeno_forms(reports
  frmPrint.cpp frmPrint.h
)
