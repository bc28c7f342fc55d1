#pragma once
// Fills each of PCB_TYPE, PCB_STATE and PCB_FAULT with its default rows when it holds no row.

void seedDefaults();
