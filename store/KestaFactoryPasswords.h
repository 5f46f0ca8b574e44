// The factory passwords of the remote-access users. They are settings: the
// file named by KESTA_RA_PASSWD_FILE (default "<root>" followed by
// KESTA_RA_PASSWD_FILE_DEFAULT) may give each in a line "admin: <password>",
// "super-user: <password>" or "regular-user: <password>"; a user without a
// line, or every user when the file is missing or refused (not a plain file,
// or readable by group or others), keeps the shipped password. Passwords
// are never logged.
#pragma once

#define KESTA_RA_PASSWD_FILE_ENV "KESTA_RA_PASSWD_FILE"
#define KESTA_RA_PASSWD_FILE_DEFAULT "/home/kesta/etc/kesta_ra_passwd"

enum {
    KESTA_FACTORY_ADMIN,
    KESTA_FACTORY_SUPERUSER,
    KESTA_FACTORY_REGULARUSER,
};

// The factory password of user into out (64 bytes, cut to it); 0, -1 for an
// unknown user or a null out.
int kesta_factory_password(int user, char* out);
