# Reports, the log book, printouts, exports and the web exchange browser.
verbeno_logic(reports
  nutritionreports.cpp nutritionreports.h
  nutrientchoice.cpp nutrientchoice.h
  logbook.cpp logbook.h
  exportfiles.cpp exportfiles.h
  summaryprintouts.cpp summaryprintouts.h
  dataexport.cpp dataexport.h
)

verbeno_forms(reports
  frmPrint.cpp frmPrint.h
  logbooktab.cpp logbooktab.h
  summaryreports.cpp summaryprint.cpp
  frmExport.cpp frmExport.h
)

# Window headers that other folders' windows may include: hook headers (openers,
# day-items sources) that the shell sets in shell/connectwindows.cpp.
verbeno_published(reports
  summaryreports.h
)

# The web exchange browser: its modes, site and page markers (logic) and its window.
verbeno_logic(reports
  exchangesite.cpp exchangesite.h
)
verbeno_forms(reports
  frmBrowser.cpp frmBrowser.h
)
