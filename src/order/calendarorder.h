#pragma once
// The order files of the three calendars: the wall calendar (cover, a photo
// page and a dates page per month, the back cover of its design), the
// one-page annual calendar, and the CD-case calendar (a month card and a
// back text per month). Each generator first works out every file and
// layout it needs, refusing the order before anything is written when one
// is missing, then writes the files in calendar order.

namespace orl::order {

class OrderRun;

// Puts the order screen's tick list (tcaldata) back into cdata.
void writeTicksBack(OrderRun& run);

// The wall calendar. Leaves the rear-cover page row current.
void generatewallcalendar(OrderRun& run);
// The annual calendar of the order's layout code (`stylepick`).
void generateannualcalendar(OrderRun& run);
// The CD-case calendar. Leaves the December month row current.
void generatecdcalendar(OrderRun& run);

}  // namespace orl::order
