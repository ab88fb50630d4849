// SPDX-License-Identifier: MIT
#pragma once

// Makes every report box an alert to assistive technology, with its report as the description,
// as a message box is: a screen reader then speaks the report when the box opens. Installed once;
// later calls do nothing.
void ExposeReportBoxesAsAlerts();
