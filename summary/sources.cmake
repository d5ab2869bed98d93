# The daily summary: totals tables over a date range and their trend charts.
verbeno_logic(summary
  summarymodel.cpp summarymodel.h
  summarytables.cpp summarytables.h
  fieldchoices.cpp fieldchoices.h
  nutritiontables.cpp nutritiontables.h
  wellnesstables.cpp wellnesstables.h
)

verbeno_forms(summary
  frmDailySummary.cpp frmDailySummary.h frmDailySummary_layout.cpp frmDailySummary_tables.cpp
  totalsparts.cpp totalsparts.h nutritionpart.cpp wellnesspart.cpp columnfit.cpp columnfit.h
  frmFields.cpp frmFields.h
)

# What other parts hook into the summary window: its Nutrition, Wellness, Graph
# and Log Book tabs, Set Fields, printing and export.
verbeno_published(summary
  summarywindows.h
)
