# Shared services of every subsystem: hand-over state, shared procedures, the
# databases and their schema, passwords, report pages.
verbeno_logic(base
  globals.h
  procedures.cpp procedures.h
  databases.cpp databases.h
  exchange.cpp exchange.h
  passwords.cpp passwords.h
  pagefontsize.cpp pagefontsize.h
  reports.cpp reports.h
)

# What every window shares: the window base, the main-window interface, key
# filters, themes, the page viewer and its printing.
verbeno_forms(base
  forms.cpp forms.h
  controls.cpp controls.h
  mainframe.cpp mainframe.h
  keyfilters.cpp keyfilters.h
  theme.cpp theme.h
  printpages.cpp printpages.h
  frmWebView.cpp frmWebView.h
  frmWebOptions.cpp frmWebOptions.h
)
