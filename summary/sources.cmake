# The daily summary: totals tables over a date range and their trend charts.
verbeno_logic(summary
)

verbeno_forms(summary
)
