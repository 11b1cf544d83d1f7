// The fonts the windows name, which Linux does not have, mapped once to stand-ins of the same
// widths: Arial, Times New Roman and Courier New to the Liberation fonts (the same metrics),
// MS Sans Serif to Liberation Sans, and Verdana, Tahoma, Georgia and Comic Sans MS to DejaVu,
// which is drawn to Verdana's wide measure; and the controls' default font is MS Sans Serif at
// 8.25 points, as the run time's was.
#pragma once

namespace pf {

void InstallFontStandIns();

}  // namespace pf
