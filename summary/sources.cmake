# The daily summary: totals tables over a date range and their trend charts.
verbeno_logic(summary
  summarymodel.cpp summarymodel.h
  summarytables.cpp summarytables.h
)

verbeno_forms(summary
)

# Window headers that other folders' windows may include: hook headers (openers,
# day-items sources) that the shell sets in shell/connectwindows.cpp.
verbeno_published(summary
)
