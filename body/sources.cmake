verbeno_logic(body
  bodymeasures.cpp bodymeasures.h
  weighindata.cpp weighindata.h
  wellnessdata.cpp wellnessdata.h
  bodypages.cpp bodypages.h
  historyscale.cpp historyscale.h
)
