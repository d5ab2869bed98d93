# Shared services of every subsystem: hand-over state, shared procedures, the
# databases and their schema, passwords, report pages.
verbeno_logic(base
  globals.h
  readresult.h
  procedures.cpp procedures.h
  databases.cpp databases.h
  filesmark.cpp filesmark.h
  exchange.cpp exchange.h
  passwords.cpp passwords.h
  pagefontsize.cpp pagefontsize.h
  reports.cpp reports.h
  printsheet.h
)

# What every window shares: the window base, named controls, the main-window
# interface, key filters, themes, the one way of showing a failure, the page
# viewer, and the printing of a page a browser shows or of a printout laid out
# by its writer.
verbeno_published(base
  forms.h controls.h mainframe.h keyfilters.h theme.h failure.h numberboxes.h pageviewer.h connectionsettings.h
  printpages.h printtable.h
)
verbeno_forms(base
  forms.cpp controls.cpp mainframe.cpp keyfilters.cpp theme.cpp failure.cpp numberboxes.cpp
  printpages.cpp printtable.cpp
  frmWebView.cpp frmWebView.h
  frmWebOptions.cpp frmWebOptions.h
)
