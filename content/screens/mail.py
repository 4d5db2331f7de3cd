"""The mailbox, and the list of the server's activities."""

from lib.ui import *

MAIL_ROW = (616, 98)
MAIL_VIEW = (616, 368)
ACTIVITY_ROW = (304, 100)
ACTIVITY_VIEW = (304, 376)
BANNER = (400, 160)


def item_picture(part):
    return Picture.centred(use(part), 84, scale=0.8)


def mail_row():
    return art_button("C_Button_Mail", kit.PAPER, (0, MAIL_ROW[1]), MAIL_ROW, [
        image("", kit.WELL_PAPER, (54, 48), (72, 70)),
        image("C_Image_Icon", "Com_Img_MailboxIcon_0.png", (54, 47), (64, 64)),
        note("C_Label_Title", "", (104, 30), 22, size=(430, 28), anchor="left"),
        note("C_Label_Desc", "", (104, 63), 15, palette.SOFT_BROWN, size=(430, 38), anchor="left", valign="top"),
        image("", kit.ORB["blue"], (572, 48), children=[image("", kit.ARROW, (23, 22), scale=0.7)]),
    ], anchor="bottom-left")


def letter():
    return backdrop("C_Panel_Get", visible=False, children=[
        window("Image_Letter", None, (560, 420), [
            note("", "Yours, the Tobrel Post", (500, 254), 18, anchor="right"),
            image("Image_Attachments", kit.WELL_PAPER, (280, 254), (456, 92)),
            image("Image_Seal", Picture.centred(use("i-letter"), 100, scale=1), (280, 26), rotation=-6),
            note("C_Label_Title", "", (280, 88), 26, size=(450, 34)),
            note("C_Label_Desc", "", (280, 156), 18, palette.SOFT_BROWN, size=(450, 92)),
            [item_slot(f"C_Image_Type{slot}", (x, 253)) for slot, x in ((1, 280), (2, 364), (3, 196))],
            button("C_Button_Sure", "", (280, 338), (200, 62), children=[image("C_Image_ButtonType", "Com_Txt_Sure.png", (100, 27))]),
        ]),
    ])


def activity_row():
    width, height = ACTIVITY_ROW
    return art_button("C_Button_Activity", kit.PAPER, (0, height), ACTIVITY_ROW, [
        image("Image_Selected", kit.PAPER_SELECTED, size=ACTIVITY_ROW),
        image("", kit.WELL_DARK, (52, 49), (70, 72)),
        image("C_Image_Icon", item_picture("i-signin"), (52, 48), (64, 64)),
        note("C_Label_Title", "", (98, 36), 21, size=(width - 116, 30), anchor="left"),
        note("C_Label_Time", "", (98, 64), 16, palette.LOSS, anchor="left"),
    ], anchor="bottom-left")


def activity_details():
    awaited = Picture(f'<rect width="400" height="160" fill="#2a3484"/>{use("i-signin", 200, 80)}', *BANNER)
    return image("Image_Desc", kit.PAPER, (596, 236), (476, 392), [
        image("", kit.WELL_DARK, (238, 117), (BANNER[0] + 16, BANNER[1] + 18)),
        image("C_Image_Pic", awaited, (238, 116), BANNER),
        note("C_Label_Desc", "Nothing is going on right now. Look in again soon!", (238, 262), 20, size=(410, 92)),
        button("C_Button_Buy", "Buy", (238, 342), (200, 60), "gold", visible=False),
    ])


def build(out):
    out.pictures("res/UI/Common", {
        "Com_Img_MailboxIcon_0.png": item_picture("i-letter"),
        "Com_Img_MailboxIcon_1.png": item_picture("i-parcel"),
        "Image_Item_2.png": item_picture("i-diamond"),  # diamonds are no item, but mail shows them as one
    })
    screen(out, "Mailbox", [
        window("Image_Window", "Mail", (700, 470), [
            image("", kit.WELL_DARK, (350, 240), (632, 380)),
            scroll("C_ScrollView_List", (350, 240), MAIL_VIEW, [mail_row()]),
            panel("Panel_Empty", (350, 236), (400, 180), [
                icon("i-letter", (200, 66), 120, opacity=150),
                text("", "No mail today", (200, 146), 24),
            ]),
        ], at=(480, 292), paper=False),
        letter(),
    ], actions={"Animation0": action(pop_in("Image_Letter"))})

    screen(out, "Activity", [
        window("Image_Window", "Events", (864, 470), [
            image("", kit.WELL_DARK, (194, 236), (320, 386)),
            scroll("C_ScrollView_List", (194, 236), ACTIVITY_VIEW, [activity_row()]),
            activity_details(),
        ], at=(480, 292), close=None, paper=False),
    ])
