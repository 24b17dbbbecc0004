/* What happens when the module's file is attached to the process. */
#ifndef GVANE_MODULE_ATTACH_H
#define GVANE_MODULE_ATTACH_H

/* Records the module's own path and adopts the host's build identifier
 * where it only extends the module's (module.cpp). The load-time hook
 * (attach.cpp) calls it once, before the host reads the module record. */
void onModuleAttach(void);

#endif /* GVANE_MODULE_ATTACH_H */
