verbeno_logic(shell
  calculator_logic.cpp calculator_logic.h
  athletedata.cpp athletedata.h
  teamdata.cpp teamdata.h
)

verbeno_shell(
  application.cpp application.h
  eventloop.cpp eventloop.h
  startup.cpp startup.h
  connectwindows.cpp connectwindows.h
  backup.cpp backup.h
  frmMain.cpp frmMain.h
  frmOpen.cpp frmOpen.h frmOpen_athletes.cpp
  frmPassword.cpp frmPassword.h
  frmCreateAthelete1.cpp frmCreateAthelete1.h
  frmSetupTeams.cpp frmSetupTeams.h
  frmTerms.cpp frmTerms.h
  frmAboutBox.cpp frmAboutBox.h
  banner.cpp banner.h
  Calculator.cpp Calculator.h
  ChangePass.cpp ChangePass.h
)
