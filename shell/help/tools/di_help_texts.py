"""The DI form's own words for the help file's code pages: where each field
is entered and what a valid value looks like, and for each code a DI return
can raise what it checks and how to clear it. The codes themselves, the
fields they concern and where the Validation screen leads come from the
program (list_edit_codes); a DI code without an entry here fails the build.
"""

SCREENS = {0: 'Client Details', 1: 'Validation', 2: 'Finalisation'}

HUB = 'hub'        # comes from Zemra Kestrom
MODULE = 'module'  # written by the module itself
SCREEN = 'screen'  # entered on a screen

# tag -> (where it comes from, name on the screen, the screen, a valid value)
FIELDS = {
    'AWR': (MODULE, 'Form type', None, 'always "DI"'),
    'ABB': (MODULE, 'Year of return', None, 'always "2008"'),
    'AAE': (HUB, 'Tax agent number', None,
            'the practice\'s tax agent number: digits only, at most 8; a shorter number is read with zeros in '
            'front (13000 as 00013000), and the 8 digits must pass the tax agent number check'),
    'GLS': (SCREEN, 'Excise ID Number (EIN)', 'Client Details',
            'up to 9 digits that pass the EIN check-digit test (it is not the client\'s TFN)'),
    'EBN': (SCREEN, 'Australian Business Number (ABN)', 'Client Details',
            '11 digits that pass the ABN check-digit test'),
    'ECY': (SCREEN, 'the box after the "/" beside the ABN (the ABN\'s division part)', 'Client Details',
            'three digits, 001 to 999'),
    'GLR': (MODULE, 'Scheme', None, 'always "EGCS"'),
    'GMD': (MODULE, 'Scheme document type', None, 'always "CLAP"'),
    'IJI': (MODULE, 'Scheme document sub type', None, 'always "STD"'),
    'IJO': (MODULE, 'Claim application type', None, 'always "CLM"'),
    'FQF': (SCREEN, 'Earliest Fuel Purchase Date', 'Client Details',
            'a date, dd/mm/yyyy, no later than the Latest Fuel Purchase Date'),
    'FQG': (SCREEN, 'Latest Fuel Purchase Date', 'Client Details',
            'a date, dd/mm/yyyy, no earlier than the Earliest Fuel Purchase Date'),
    'GLU': (SCREEN, 'Activity column of the claim lines', 'Client Details',
            'an activity chosen from the cell\'s list (Road Transport, Agriculture, Burner Use, ...)'),
    'GLV': (SCREEN, 'Fuel Type column of the claim lines', 'Client Details',
            'a fuel type chosen from the cell\'s list (Diesel, Like Fuels, Ethanol, ...)'),
    'GLW': (SCREEN, 'Quantity column of the claim lines', 'Client Details',
            'a whole number of up to 11 digits'),
    'FGO': (SCREEN, 'Date Declaration Signed', 'Client Details', 'a date, dd/mm/yyyy, today or earlier'),
    'FCT': (SCREEN, 'Time Taken to Complete Form', 'Client Details', 'minutes, a whole number from 1 to 999'),
}

HUB_NOTE = ('No screen of this module holds the tax agent number: it comes from Zemra Kestrom, which keeps it '
            'with the practice\'s details and hands it to the return. Enter or correct the tax agent number '
            'in the practice\'s details in Zemra Kestrom, then open the return again from Zemra Kestrom.')
MODULE_NOTE = ('The module writes this value itself; no screen holds it and nothing you enter changes it.')

FIELD = '<i>field</i>'
TAG = '<i>tag</i>'

# code -> {'messages': the finding's texts when the rule's own source does not
# give them (HTML; <i>field</i> stands for the field's name in the finding),
# 'about': what the check finds, 'fix': how to clear it, 'hub': the finding
# may concern the tax agent number although the code names no field}.
# 'never' marks a code whose check raises nothing for a DI return.
CODES = {
    'V3': {'messages': ['V3 - Invalid tag (' + TAG + ')',
                        'V3 - Invalid character in the value of tag (' + TAG + '): "^", carriage return and '
                        'line feed are not allowed'],
           'about': 'A line of the return names a tag the DI form does not have, or a value holds a character '
                    'the lodgment format cannot carry ("^", a carriage return or a line feed).',
           'fix': 'Remove the character from the field the tag belongs to. The module writes only the DI '
                  'form\'s tags, and its screens take none of these characters, so the value came from Zemra '
                  'Kestrom: most likely the tax agent number (tag AAE).',
           'hub': True},
    'V4': {'messages': ['V4 - Missing tag ZZZ'],
           'about': 'The return\'s lines do not end with the closing line ZZZ.',
           'fix': 'The module writes the closing line itself, so this finding does not come from anything '
                  'entered on the screens.'},
    'V5': {'messages': ['V5 - Tag missing or out of sequence in associated group (GLU-GLW)'],
           'about': 'A claim line does not have its activity, fuel type and quantity in that order.',
           'fix': 'Complete or clear every claim line on the Client Details screen: a line needs an Activity, '
                  'a Fuel Type and a Quantity.'},
    'V7': {'messages': ['V7 - Maximum field length of <i>n</i> exceeded (' + FIELD + ')'],
           'about': 'A value is longer than the field allows; the finding gives the most characters the field '
                    'takes.',
           'fix': 'Shorten the value of the field the finding names.'},
    'V8': {'messages': ['V8 - Duplicate tag (' + TAG + ')'],
           'about': 'A field that may appear once appears twice in the return\'s lines.',
           'fix': 'The module writes each of these fields once, so this finding does not come from anything '
                  'entered on the screens.'},
    'V9': {'messages': ['V9 - Invalid text characters (' + FIELD + ')'],
           'about': 'A text field holds a character the lodgment format does not allow in text.',
           'fix': 'Choose the activity and the fuel type again from the lists of the claim lines.'},
    'V10B': {'never': True,
             'about': 'This code is listed for the DI form, but no check of a DI return raises it.'},
    'V11': {'messages': ['V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date '
                         '(' + FIELD + ')'],
            'about': 'A date is not a real calendar date.',
            'fix': 'Enter the date again as dd/mm/yyyy, or choose it from the calendar of the date field.'},
    'V17': {'messages': ['V17 - Mandatory field not present or complete (' + FIELD + ')'],
            'about': 'A field the claim must have is empty. For the claim lines there are two cases. A line you '
                     'typed or changed on the Client Details screen is kept only when it is complete: when you '
                     'leave the claim lines, the screen drops a line that misses its Activity, its Fuel Type or '
                     'its Quantity, without a message, and the dropped line raises no finding of its own. A line '
                     'that was already incomplete in the return\'s data file when you opened it stays in the grid '
                     'and is stored as it is until you change it: V17 then names its missing cell, for example '
                     '"V17 - Mandatory field not present or complete (Quantity)", although the claim has lines.',
            'fix': 'Fill in the field the finding names. Most of them are on the Client Details screen; the tax '
                   'agent number is not, see below. For the claim lines, look for a line with an empty cell and '
                   'fill it in, or clear the line\'s cells to drop it; check that every line you meant to claim '
                   'is still there, and enter each one with its Activity, Fuel Type and Quantity.'},
    'V20': {'never': True,
            'about': 'This code checks a tax file number. The DI form has no tax file number field, so a DI '
                     'return does not raise it.'},
    'V21': {'about': 'The tax agent number is not a valid tax agent number: it holds no digits, is all zeros, or '
                     'fails the tax agent number check. A number of fewer than 8 digits is read with zeros in '
                     'front, so 13000 is checked as 00013000 and is valid.',
            'fix': 'Correct the tax agent number in Zemra Kestrom, see below.'},
    'V35': {'messages': ['V35 - Invalid code provided (' + FIELD + ')'],
            'about': 'A field holds a value that is not among the tax office\'s valid values for it. The ABN\'s '
                     'division part takes three digits, 001 to 999: the screen takes a shorter value such as 5, '
                     'and the tax office does not.',
            'fix': 'For the ABN\'s division part enter three digits from 001 to 999 (005, not 5); for the time taken a whole '
                   'number of minutes from 1 to 999; choose the activity and the fuel type from their lists.'},
    'V44': {'messages': ['V44 - Invalid integer field (' + FIELD + ')'],
            'about': 'A field that takes a whole number holds something else.',
            'fix': 'Enter digits only in the field the finding names.'},
    'V55': {'messages': ['V55 - Number of occurrences for this field exceeded (GLU-GLW)'],
            'about': 'The claim has more lines than the form allows (20).',
            'fix': 'Combine or remove claim lines on the Client Details screen so that at most 20 remain.'},
    'V76': {'messages': ['V76 - No data should appear after tag ZZZ'],
            'about': 'The return\'s lines go on after the closing line ZZZ.',
            'fix': 'The module writes the closing line last, so this finding does not come from anything '
                   'entered on the screens.'},
    'V77': {'about': 'The return\'s first three lines are not the form type, the year and the tax agent number, '
                     'in that order.',
            'fix': 'The module writes these lines itself in the required order, so this finding does not come '
                   'from anything entered on the screens.'},
    'V85': {'never': True, 'about': 'This check of the tax agent number raises nothing for a DI return.'},
    'V112A': {'never': True, 'about': 'This check of the tax agent number raises nothing for a DI return.'},
    'V112B': {'never': True, 'about': 'This check of the tax agent number raises nothing for a DI return.'},
    'V113': {'never': True, 'about': 'This check of the tax agent number raises nothing for a DI return.'},
    'V133': {'never': True, 'about': 'This check of the form type and year raises nothing for a DI return.'},
    'V145': {'about': 'The form type and the year of the return are not a form and year the tax office takes.',
             'fix': 'The module writes both itself ("DI" and "2008"), so this finding does not come from '
                    'anything entered on the screens.'},
    'V253': {'about': 'The date the declaration was made lies in the future.',
             'fix': 'Enter today\'s date or an earlier one in Date Declaration Signed. A date after today keeps '
                    'the focus in the field until you enter such a date or clear the field.'},
    'V1200': {'about': 'The ABN fails the ABN check-digit test.',
              'fix': 'Check the ABN against the client\'s records and enter all 11 digits.'},
    'V1204': {'about': 'A test return must use one of the tax office\'s test ABNs (or none) and a real return '
                       'must not use one. "V1204 - Production returns cannot have test ABN\'s" is raised for a '
                       'real return with a test ABN; "V1204 - Test returns cannot have production ABN\'s" for a '
                       'test return with an ABN that is not a test ABN.',
              'fix': 'For "V1204 - Production returns cannot have test ABN\'s": enter the client\'s real ABN. '
                     'For "V1204 - Test returns cannot have production ABN\'s": enter one of the tax office\'s '
                     'test ABNs, or lodge the return as a real return. Whether the return is a test return is '
                     'decided in Zemra Kestrom, not on a screen of this module.'},
    'V1211': {'about': 'A test return must use one of the tax office\'s test tax agent numbers and a real return '
                       'must not use one. The test numbers have 8 digits and begin with 00013; they count as '
                       'test numbers only when written with their zeros in front: 00013000 is a test number, '
                       '13000 is not. A tax agent number that is not valid at all is left to V21.',
              'fix': 'Correct the tax agent number in Zemra Kestrom, see below: a test return takes a test '
                     'number written with all 8 digits, a real return the practice\'s own number. Whether the '
                     'return is a test return is decided in Zemra Kestrom as well.'},
    'V1219': {'about': 'The EIN fails the check-digit test.',
              'fix': 'Check the Excise ID Number against the client\'s registration; it is not the client\'s '
                     'TFN.'},
    'V1509': {'about': 'The earliest fuel purchase date is later than the latest one.',
              'fix': 'Correct the Earliest or the Latest Fuel Purchase Date so that the earliest comes first. A '
                    'date you leave out of order keeps the focus until it is in order with the other date, or '
                    'empty: to correct the other date first, clear this one, correct the other and fill this one '
                    'in again.'},
    'V1565B': {'about': 'The claim has neither an EIN nor an ABN.',
               'fix': 'Enter either the Excise ID Number (EIN), or the ABN with its division part.'},
    'V1565C': {'about': 'The claim has both an EIN and an ABN; it takes one of them.',
               'fix': 'Clear either the Excise ID Number (EIN) or the ABN and its division part.'},
    'V1931': {'about': 'The EIN and the ABN\'s division part go against each other: with an EIN the division '
                       'part stays empty, without an EIN it is needed.',
              'fix': 'With an EIN, clear the division part; with an ABN, enter its division part and leave the '
                     'EIN empty.'},
    'V1935': {'about': 'The ABN and its division part come together: one of them is missing.',
              'fix': 'Enter both the ABN and its division part, or clear both.'},
    'V1929': {'about': 'Two claim lines have the same activity and fuel type.',
              'fix': 'Add the quantities of the two lines into one line and delete the other.'},
}
for _code in ('V1934A', 'V1934B', 'V1934C', 'V1934D', 'V1934E', 'V1934F', 'V1934G', 'V1934H'):
    CODES[_code] = {'about': 'A claim line pairs a fuel type with an activity the scheme does not allow for it.',
                    'fix': 'Choose an activity the message allows for that fuel type, or another fuel type.'}
