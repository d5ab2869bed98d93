# Reports, the log book, printouts, exports and the web exchange browser.
verbeno_logic(reports
  nutritionreports.cpp nutritionreports.h
  nutrientchoice.cpp nutrientchoice.h
)

verbeno_forms(reports
  frmPrint.cpp frmPrint.h
)

# Window headers that other folders' windows may include: hook headers (openers,
# day-items sources) that the shell sets in shell/connectwindows.cpp.
verbeno_published(reports
)

# The web exchange browser: its modes, site and page markers (logic) and its window.
verbeno_logic(reports
  exchangesite.cpp exchangesite.h
)
verbeno_forms(reports
  frmBrowser.cpp frmBrowser.h
)
