# Shared services of every subsystem: hand-over state, shared procedures, the
# databases and their schema, passwords, report pages.
verbeno_logic(base
  globals.h
  readresult.h
  procedures.cpp procedures.h
  databases.cpp databases.h
  exchange.cpp exchange.h
  passwords.cpp passwords.h
  pagefontsize.cpp pagefontsize.h
  reports.cpp reports.h
)

# What every window shares: the window base, named controls, the main-window
# interface, key filters, themes, the one way of showing a failure, and the
# page viewer.
verbeno_published(base
  forms.h controls.h mainframe.h keyfilters.h theme.h failure.h pageviewer.h connectionsettings.h
)
verbeno_forms(base
  forms.cpp controls.cpp mainframe.cpp keyfilters.cpp theme.cpp failure.cpp
  printpages.cpp printpages.h
  frmWebView.cpp frmWebView.h
  frmWebOptions.cpp frmWebOptions.h
)
