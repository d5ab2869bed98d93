# The daily summary: totals tables over a date range and their trend charts.
verbeno_logic(summary
  summarymodel.cpp summarymodel.h
  summarytables.cpp summarytables.h
)

verbeno_forms(summary
)
