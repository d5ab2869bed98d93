# Reports, the log book, printouts, exports and the web exchange browser.
verbeno_logic(reports
)

verbeno_forms(reports
)

# The web exchange browser: its modes, site and page markers (logic) and its window.
verbeno_logic(reports
  exchangesite.cpp exchangesite.h
)
verbeno_forms(reports
  frmBrowser.cpp frmBrowser.h
)
