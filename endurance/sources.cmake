# The exercise and sport library, its field templates and the selection lists.
verbeno_logic(endurance
  exerciselibrary.cpp exerciselibrary.h
  selectionlists.cpp selectionlists.h
)
verbeno_forms(endurance
  frmExerciseForms.cpp frmExerciseForms.h frmExerciseForms_fields.cpp
  frmSelections.cpp frmSelections.h
)
