// Acknowledging the reminder shown in the reminder window, the same way from every place that does
// it (a click on the window, minimising, the tray click, the close): its id joins the list of
// reminders handled today, leaves the queue, and the list is stored in Config.ini.
#pragma once

// Does nothing for an id no longer queued (deleted or switched off meanwhile); true when it acted.
bool AcknowledgeCurrentAlarm();
