verbeno_logic(body
  bodymeasures.cpp bodymeasures.h
  weighindata.cpp weighindata.h
  wellnessdata.cpp wellnessdata.h
  bodypages.cpp bodypages.h
  historyscale.cpp historyscale.h
)

verbeno_forms(body
  historychart.cpp historychart.h
  frmWeighIn.cpp frmWeighIn.h frmWeighIn_history.cpp
  frmWellness.cpp frmWellness.h frmWellness_entries.cpp frmWellness_history.cpp
)
