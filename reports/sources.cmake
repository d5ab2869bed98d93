# Reports, the log book, printouts, exports and the web exchange browser.
verbeno_logic(reports
)

verbeno_forms(reports
)
