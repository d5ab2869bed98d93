# The daily summary's trend charts: series, lists and limits of each area's
# measures (logic), and the Graph tabs that show them (windows).
verbeno_logic(trends
  trenddata.cpp trenddata.h
)
