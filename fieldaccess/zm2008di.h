/*
 * zm2008di.h - the C interface of the field-access library ZM2008DIdll.so.
 *
 * The hub loads the library (dlopen "ZM2008DIdll.so") and works on one DI
 * return at a time: open its data file, read and change single fields by
 * number, validate it, fetch the findings, write the ELS file, save, close.
 *
 * Building a host
 * - The build puts the library at build/fieldaccess/ZM2008DIdll.so (soname
 *   ZM2008DIdll.so). A host loads it with dlopen and dlsym, or links against
 *   it, for example from the repository's folder:
 *     cc -std=c11 -I fieldaccess host.c build/fieldaccess/ZM2008DIdll.so \
 *        -Wl,-rpath,"$PWD/build/fieldaccess" -o host
 * - A status first, then its text: zmGetLastError describes the last call
 *   only, so read it after the call and before the next one, never in the
 *   same expression as the call (C leaves the order of arguments open):
 *     int32_t status = zmDoCommand(ZM_CMD_OPEN, path, 0);
 *     const char *error = zmGetLastError();
 *     if (status != ZM_OK) fprintf(stderr, "%d %s\n", status, error);
 *
 * Conventions
 * - Every function uses the platform's C calling convention. Linux has no
 *   export ordinals; the functions below stand in ordinal order (the number
 *   in front of each), which the hub may keep as its own table order.
 * - Numbers are int32_t; the floating-point value of SetFieldVal is a double.
 *   Text pointers are native width. Arguments named "reserved" are part of
 *   the interface; the library ignores them.
 * - Texts are single-byte character texts, in three forms:
 *     zero-terminated text  const char *; a null pointer is the empty text.
 *     counted text          the address of the first character, with the
 *                           text's length as a 32-bit number in the four
 *                           bytes just before it and a zero byte after the
 *                           last character; a null pointer is the empty text.
 *     buffer reference      char ** : the address of the caller's variable
 *                           that holds the address of the caller's buffer.
 *   The library copies every text it is given and keeps no reference to it.
 * - A Boolean result is a bool (one byte, 1 true, 0 false).
 * - Field numbers are the DI form's: 2 test return, 3 tax agent number,
 *   4 ABN, 5 ABN division, 9 declaration date (ddmmyyyy), 10 minutes taken,
 *   11 claim lines (a list field, see below), 12 EIN, 14 and 15 earliest and
 *   latest fuel purchase dates, 16 entity name, 17 signed, 18 client
 *   reference, 19 to 21 the agent's contact name, phone area code and phone
 *   number.
 * - The claim lines (field 11) cannot be read or written through the
 *   library: the interface defines no list calls for this form
 *   (GetFieldVBLst and SetFieldVBLst only show their message). Every setter
 *   on field 11 is refused with "Invalid data type for tag 11", also on a
 *   new return whose list does not exist yet, with one exception: where a
 *   data file brought a text into field 11 (earlier versions could save
 *   one; a damaged or foreign file can hold one), that text stops commands 2
 *   and 3 with -5 "Invalid data type for tag 11", and an empty text
 *   (SetFieldPCharStr(11, "") or SetFieldStr(11, NULL, 0)) clears it: the claim
 *   lines are then empty. The getters give an empty text or 0, and
 *   IsNULL(11) is true whether or not the return has claim lines: it says
 *   nothing about them; but while a stray text is there, the getters give
 *   that text and IsNULL(11) is false, so a host can see it before it
 *   clears it. The library validates the claim lines and writes them to
 *   the ELS file.
 *
 * Error channel (Linux has no way to pass a raised error to a C caller)
 * - No error ever leaves a function of the library. Every function catches
 *   every error; zmDoCommand then answers -5, a field getter answers 0, an
 *   empty text or false, a setter does nothing.
 * - The error's text (for example "Form object has not been created",
 *   "Invalid data type for tag 11", "Read beyond end of file") is kept and
 *   returned by zmGetLastError. Every other function clears it when called,
 *   so it is empty when the last call raised nothing.
 *
 * Message handler
 * - The library has no windows. Its messages (a hub that is too old, the two
 *   list calls this form type refuses) go to the handler set with
 *   zmSetMessageHandler; without one they are written to standard error.
 *   The text is passed exactly, carriage returns included.
 *
 * Locale
 * - The library never calls setlocale and changes nothing process-wide.
 *   Numbers are read and written with "." as the decimal separator whatever
 *   the caller's locale.
 *
 * Host check
 * - When the name the running program was started under, or its file's
 *   present name, upper-cased, is "ZEMRAKESTROM.EXE" (or "ZEMRAKESTROM"),
 *   every zmDoCommand first checks the running program's file version (its
 *   .zm_version section) against "1.7.4.0": an older hub, or one without a
 *   version, gets the message and -2, also where it was started through a
 *   link of that name or its file was moved aside, removed or replaced
 *   while it runs. Other programs pass.
 *
 * Files
 * - Changes reach the data file only through command 5; command 4 and
 *   unloading never save. A return opened from another form's file (-6) or
 *   from a file that could not be read completely is never saved over that
 *   file: command 5 answers -5 and the file stays as it was.
 * - The data file and the ELS file are written to a temporary file in the
 *   same folder, flushed and renamed over the old one, and the folder is
 *   flushed, so a failed write never leaves a partial file. A failed step
 *   answers -5, the folder's flush after the rename too (the new file is in
 *   place then, but may not outlast a crash). A folder the saver may write
 *   into but not read cannot be opened to be flushed: the whole file system
 *   it lies on is flushed instead (which may take longer on a busy disk).
 *   Where the file system allows it the temporary file has no name until
 *   just before the rename, so a killed save leaves nothing behind; a named
 *   one left all the same (".~zm-...") is removed by a later save into that
 *   folder as README.md says, never in a folder the saver may not read.
 * - The new file is a new inode: another hard-linked name of the old file
 *   keeps the old content. Of the old file it keeps its owner and group
 *   where the saving process may set them (root keeps both, a member of the
 *   file's group keeps the group; otherwise the file becomes the saver's,
 *   with the group a new file in the folder gets), its mode whatever the
 *   process's file-creation mask is at the time (set-user-id only where the
 *   owner was kept, set-group-id only where the group was kept), its access
 *   ACL and its "user." extended attributes; nothing else (where the old
 *   file had no ACL, a default ACL of the folder applies as to a new file,
 *   unless the old file's "user." attributes leave no room for it: whatever
 *   their sizes and order, beside an ACL of its own or not, what fitted the
 *   old file fits the new one). A new file gets the usual mode less the
 *   mask.
 * - Commands 3 and 5 replace only a file the saving process may write: one
 *   it may not write gets -5 "File access denied". One it may write but not
 *   read, holding "user." attributes (which need read to be copied), gets
 *   -5 "<path> has user attributes that this user may not read; saving it
 *   would drop them". Both stay as they were.
 * - A text the data file cannot hold as set (a counted text with a zero
 *   byte, a text over 65,535 bytes) makes command 5 answer -5 with a text
 *   that names the field, before anything is written.
 * - They are saved only over regular files: a name that leads (directly or
 *   through links) to a FIFO, a socket or a device gets -5 with "<path> is
 *   not a regular file", a folder -5 as well; the node and the links stay
 *   as they were. The checks come before the rename, which replaces
 *   whatever is at the name by then: a node that another process puts there
 *   after the check is replaced (a limit of rename).
 * - Links are followed, except where the kernel's protection of shared
 *   folders would not follow them (whatever its setting): a link in a folder
 *   that everyone may write into and whose sticky bit is set (such as
 *   /tmp) is followed only where it belongs to the saving user or to the
 *   folder's owner, at the file's own name and among the folders above it
 *   (the library follows these itself, as the kernel looks only at a link
 *   at the end of a path). Another user's link there gets -5 with "<link>
 *   is a link that another user put in a shared folder; it is not
 *   followed", and the link and the file it points at stay as they were.
 *   Any full path the system opens is taken, also through the links under
 *   /proc to folders (such as /proc/self/cwd), whatever the length of where
 *   they lead.
 * - A link under /proc leads where the kernel leads, not where its text
 *   reads: /proc/self/cwd to the current folder itself, /proc/<pid>/root to
 *   that process's root. A folder reached so that has been removed gets -5
 *   with "<path> lies in a folder that has been removed; nothing is saved
 *   there". At the file's own name (/proc/self/fd/N, /proc/<pid>/fd/N) the
 *   file is found by the link's text: it is taken where that text is a path
 *   the user may walk (up to 4,095 bytes, the most the system gives as a
 *   link's text, through folders the user may search) to the very file the
 *   link leads to; else -5 with "<link> leads to a file that has been
 *   removed; nothing is saved there", "<link> leads to another file than
 *   the one its text names; it is not followed", "File name too long" or
 *   "File access denied". Nothing is written anywhere then.
 * - Command 1 reads the file that commands 3 and 5 replace, found the same
 *   way (the same links, followed by the same rules): an open through a
 *   link that a save refuses answers -5 with the save's text. The return
 *   is new (status 0, no fields) only where nothing is there: the file, or
 *   a folder on its way, does not exist (a folder of that name opens as a
 *   new return too, and is never saved over). Any other failure to open it
 *   answers -5 with its text ("File access denied", "Path not found" for a
 *   path through a file, "File name too long", "Too many levels of symbolic
 *   links"), and a return opened so is never saved over the file.
 * - The open keeps where it found the return: its folder (held open until
 *   the return is closed) and its name there. Commands 3 and 5 write there,
 *   whatever the current folder, the descriptors or the path's text name by
 *   then; a folder removed since gets -5 "<path> lies in a folder that has
 *   been removed; nothing is saved there", relative paths included, and
 *   nothing is written anywhere. Where the folder was not there at the open
 *   (a new return), the first save finds it by the path, and later saves go
 *   where it went.
 * - A file at the return's name that is not the one read or last saved
 *   there (renamed over it meanwhile) is replaced only where it begins with
 *   the DI signature: any other gets -5 "The data file was written for
 *   another form; the return cannot be saved over it" and stays.
 * - Command 3 never writes the ELS file over the data file: where the ELS
 *   name leads (through any links) to the data file itself it answers -5
 *   "The ELS file would replace the return's data file".
 *
 * Calls must not overlap: the library keeps one open return and its text
 * buffers in globals, without locks.
 */
#ifndef ZM2008DI_H
#define ZM2008DI_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* zmDoCommand commands */
#define ZM_CMD_OPEN 1         /* param: the data file's full path */
#define ZM_CMD_VALIDATE 2     /* stops at the first V finding */
#define ZM_CMD_WRITE_ELS 3    /* validate; when valid write <path>.ELS */
#define ZM_CMD_CLOSE 4        /* frees the open return without saving */
#define ZM_CMD_SAVE 5

/* zmDoCommand statuses */
#define ZM_OK 0
#define ZM_NOT_VALID (-1)     /* commands 2 and 3 */
#define ZM_NO_RETURN (-2)     /* hub too old, or commands 2, 3, 5 without an open return */
#define ZM_NO_PATH (-3)       /* command 1 with a null, empty or blank path */
#define ZM_BAD_COMMAND (-4)   /* any command other than 1 to 5 */
#define ZM_ERROR (-5)         /* an error was raised; see zmGetLastError */
#define ZM_NOT_DI_FILE (-6)   /* command 1: the file exists and is not a DI return; it stays open */

/* 1: buffer of at least 8 bytes receives the byte 7 and "1.7.4.0" (no zero
 *    byte); returns buffer. */
char *GetRequiredKestromVersion(char *buffer);
/* 2: the field's text is empty. */
bool IsNULL(int32_t FieldNo);
/* 3: the field's text (at most 65,535 characters) in the library's
 *    65,536-byte buffer, valid until the next call of this function. */
const char *GetFieldPCharAll(int32_t FieldNo);
/* 4: the field's text read as a number with "."; 0 when it is not one. */
double GetFieldVal(int32_t FieldNo, int32_t reserved);
/* 5: the field's text read as an integer; 0 when it is not one. */
int32_t GetFieldNum(int32_t FieldNo);
/* 6: the field becomes Value in general format (up to 15 significant
 *    digits, "." as decimal separator). */
void SetFieldVal(int32_t FieldNo, double Value, int32_t reserved);
/* 7: the field becomes Value in decimal. */
void SetFieldNum(int32_t FieldNo, int32_t Value, int32_t reserved);
/* 8, 9: refused by this form type; show a message and change nothing.
 *       Return 0. */
int32_t SetFieldVBLst(int32_t reserved1, int32_t reserved2);
int32_t GetFieldVBLst(int32_t reserved1, int32_t reserved2);
/* 10: copies the field's whole text and a zero byte into *buffer; returns
 *     the text's length. The buffer must hold them: 65,536 bytes hold any
 *     text a data file can store, but a longer text set in this session is
 *     copied whole. A null reference or buffer is refused: 0, nothing
 *     written. */
int32_t GetFieldVBString(int32_t FieldNo, char **buffer);
/* 11: see the commands and statuses above. */
int32_t zmDoCommand(int32_t Command, const char *Param, int32_t reserved);
/* 12: validates without stopping and copies the findings, each followed by
 *     CR LF, and a zero byte into *buffer; returns the text's length. */
int32_t GetVBVErrorLst(char **buffer);
/* 13: -1 when the field's text is exactly "Y", else 0. */
int32_t GetFieldVBChecked(int32_t FieldNo);
/* 14: the field's text is exactly "Y". */
bool FieldChecked(int32_t FieldNo);
/* 15: the field becomes "Y" when the low byte of Checked is not 0, else "N". */
void SetFieldCheckedEx(int32_t FieldNo, int32_t Checked);
/* 16, 17: the field becomes "N", "Y". */
void SetFieldUnchecked(int32_t FieldNo);
void SetFieldChecked(int32_t FieldNo);
/* 18: the field becomes Value (zero-terminated; null is empty). */
void SetFieldPCharStr(int32_t FieldNo, const char *Value);
/* 19: the field's text cut to 255 characters in the library's 256-byte
 *     buffer, valid until the next call of this function. */
const char *GetFieldPCharStr(int32_t FieldNo);
/* 20: the field becomes a copy of Value (counted text; null is empty). */
void SetFieldStr(int32_t FieldNo, const char *Value, int32_t reserved);

/* Linux additions (no ordinal). */
/* The text of the error raised by the last call; "" when it raised none.
 * Valid until the next call into the library. */
const char *zmGetLastError(void);
/* Where the library's messages go; null restores standard error. */
void zmSetMessageHandler(void (*handler)(const char *text));

#ifdef __cplusplus
}
#endif

#endif /* ZM2008DI_H */
