# Rooms, close-up backdrops and full screens (title, instructions, game over, the hills).
import gradients as G
import light as L
import objects
from palette import P
from svgkit import Doc, soft_shadow
from tags import circle, ellipse, g, line, path, polygon, rect


def _room1_drawing():
    d = Doc(800, 480)
    d.define('sky', G.SKY)
    d.define('grass', G.GRASS)
    d.add(rect(0, 0, 800, 480, fill='url(#sky)'))
    clouds(d)
    d.add(path('M0,250 C150,190 260,230 400,200 C540,170 650,220 800,190 L800,480 L0,480 Z', fill='#7d9a5a'))
    d.add(path('M0,280 C200,240 300,270 500,250 C620,240 700,260 800,250 L800,480 L0,480 Z', fill='#8e6a9c', opacity=0.5))
    d.add(rect(0, 190, 24, 160, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M0,190 L12,176 L24,190 Z', fill=P.WOOD_DARK))
    d.add(rect(26, 171, 24, 179, fill=P.WOOD, rx=3))
    d.add(path('M26,171 L38,157 L50,171 Z', fill=P.WOOD_DARK))
    d.add(rect(52, 175, 24, 175, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M52,175 L64,161 L76,175 Z', fill=P.WOOD_DARK))
    d.add(rect(78, 179, 24, 171, fill=P.WOOD, rx=3))
    d.add(path('M78,179 L90,165 L102,179 Z', fill=P.WOOD_DARK))
    d.add(rect(104, 183, 24, 167, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M104,183 L116,169 L128,183 Z', fill=P.WOOD_DARK))
    d.add(rect(130, 187, 24, 163, fill=P.WOOD, rx=3))
    d.add(path('M130,187 L142,173 L154,187 Z', fill=P.WOOD_DARK))
    d.add(rect(156, 168, 24, 182, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M156,168 L168,154 L180,168 Z', fill=P.WOOD_DARK))
    d.add(rect(182, 172, 24, 178, fill=P.WOOD, rx=3))
    d.add(path('M182,172 L194,158 L206,172 Z', fill=P.WOOD_DARK))
    d.add(rect(208, 176, 24, 174, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M208,176 L220,162 L232,176 Z', fill=P.WOOD_DARK))
    d.add(rect(234, 180, 24, 170, fill=P.WOOD, rx=3))
    d.add(path('M234,180 L246,166 L258,180 Z', fill=P.WOOD_DARK))
    d.add(rect(260, 184, 24, 166, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M260,184 L272,170 L284,184 Z', fill=P.WOOD_DARK))
    d.add(rect(286, 188, 24, 162, fill=P.WOOD, rx=3))
    d.add(path('M286,188 L298,174 L310,188 Z', fill=P.WOOD_DARK))
    d.add(rect(312, 169, 24, 181, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M312,169 L324,155 L336,169 Z', fill=P.WOOD_DARK))
    d.add(rect(338, 173, 24, 177, fill=P.WOOD, rx=3))
    d.add(path('M338,173 L350,159 L362,173 Z', fill=P.WOOD_DARK))
    d.add(rect(364, 177, 24, 173, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M364,177 L376,163 L388,177 Z', fill=P.WOOD_DARK))
    d.add(rect(390, 181, 24, 169, fill=P.WOOD, rx=3))
    d.add(path('M390,181 L402,167 L414,181 Z', fill=P.WOOD_DARK))
    d.add(rect(416, 185, 24, 165, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M416,185 L428,171 L440,185 Z', fill=P.WOOD_DARK))
    d.add(rect(442, 189, 24, 161, fill=P.WOOD, rx=3))
    d.add(path('M442,189 L454,175 L466,189 Z', fill=P.WOOD_DARK))
    d.add(rect(468, 171.5, 24, 178.5, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M468,171.5 L480,157.5 L492,171.5 Z', fill=P.WOOD_DARK))
    d.add(rect(494, 177.8, 24, 172.2, fill=P.WOOD, rx=3))
    d.add(path('M494,177.8 L506,163.8 L518,177.8 Z', fill=P.WOOD_DARK))
    d.add(rect(520, 184.0, 24, 166.0, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M520,184.0 L532,170.0 L544,184.0 Z', fill=P.WOOD_DARK))
    d.add(rect(546, 190.2, 24, 159.8, fill=P.WOOD, rx=3))
    d.add(path('M546,190.2 L558,176.2 L570,190.2 Z', fill=P.WOOD_DARK))
    d.add(rect(572, 196.5, 24, 153.5, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M572,196.5 L584,182.5 L596,196.5 Z', fill=P.WOOD_DARK))
    d.add(rect(598, 202.7, 24, 147.3, fill=P.WOOD, rx=3))
    d.add(path('M598,202.7 L610,188.7 L622,202.7 Z', fill=P.WOOD_DARK))
    d.add(rect(624, 185.9, 24, 164.1, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M624,185.9 L636,171.9 L648,185.9 Z', fill=P.WOOD_DARK))
    d.add(rect(650, 192.1, 24, 157.9, fill=P.WOOD, rx=3))
    d.add(path('M650,192.1 L662,178.1 L674,192.1 Z', fill=P.WOOD_DARK))
    d.add(rect(676, 198.4, 24, 151.6, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M676,198.4 L688,184.4 L700,198.4 Z', fill=P.WOOD_DARK))
    d.add(rect(702, 204.6, 24, 145.4, fill=P.WOOD, rx=3))
    d.add(path('M702,204.6 L714,190.6 L726,204.6 Z', fill=P.WOOD_DARK))
    d.add(rect(728, 210.8, 24, 139.2, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M728,210.8 L740,196.8 L752,210.8 Z', fill=P.WOOD_DARK))
    d.add(rect(754, 194.1, 24, 155.9, fill=P.WOOD, rx=3))
    d.add(path('M754,194.1 L766,180.1 L778,194.1 Z', fill=P.WOOD_DARK))
    d.add(rect(780, 200.3, 24, 149.7, fill=P.WOOD_LIGHT, rx=3))
    d.add(path('M780,200.3 L792,186.3 L804,200.3 Z', fill=P.WOOD_DARK))
    # The palisade right of the gate turns away from the viewer: its stakes shorter and their
    # rail and foot rising towards the right, in shade, so the yard has a far corner.
    d.add(path('M0,250 L450,250 L800,262 L800,270 L450,260 L0,260 Z', fill=P.WOOD_DARK, fill_opacity=0.6))
    d.add(rect(450, 150, 350, 200, fill=d.lin('palisade_far', [(0, P.INK, 0), (1, P.INK, 0.26)], x2=1, y2=0)))
    d.add(path('M0,330 L450,330 C600,325 700,316 800,310 L800,480 L0,480 Z', fill='url(#grass)'))
    d.add(path('M331,373 C334,363 339,359 345,357', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M404,347 C407,337 412,333 418,331', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M74,359 C77,349 82,345 88,343', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M374,349 C377,339 382,335 388,333', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M519,389 C522,379 527,375 533,373', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M38,357 C41,347 46,343 52,341', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M444,442 C447,432 452,428 458,426', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M71,396 C74,386 79,382 85,380', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M92,443 C95,433 100,429 106,427', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M60,366 C63,356 68,352 74,350', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M228,350 C231,340 236,336 242,334', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M590,436 C593,426 598,422 604,420', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M50,391 C53,381 58,377 64,375', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M47,369 C50,359 55,355 61,353', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M296,442 C299,432 304,428 310,426', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M147,365 C150,355 155,351 161,349', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M584,413 C587,403 592,399 598,397', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M573,381 C576,371 581,367 587,365', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M105,383 C108,373 113,369 119,367', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M381,359 C384,349 389,345 395,343', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M560,351 C563,341 568,337 574,335', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M577,350 C580,340 585,336 591,334', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M633,387 C636,377 641,373 647,371', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M508,444 C511,434 516,430 522,428', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M795,415 C798,405 803,401 809,399', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M476,451 C479,441 484,437 490,435', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M370,411 C373,401 378,397 384,395', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M254,381 C257,371 262,367 268,365', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M715,397 C718,387 723,383 729,381', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M83,411 C86,401 91,397 97,395', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M537,461 C540,451 545,447 551,445', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M351,449 C354,439 359,435 365,433', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M294,353 C297,343 302,339 308,337', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M120,466 C123,456 128,452 134,450', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M428,377 C431,367 436,363 442,361', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M775,422 C778,412 783,408 789,406', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M155,460 C158,450 163,446 169,444', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M431,345 C434,335 439,331 445,329', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M684,354 C687,344 692,340 698,338', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M782,415 C785,405 790,401 796,399', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M348,424 C351,414 356,410 362,408', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M608,462 C611,452 616,448 622,446', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M593,451 C596,441 601,437 607,435', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M70,358 C73,348 78,344 84,342', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M276,456 C279,446 284,442 290,440', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M713,351 C716,341 721,337 727,335', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M62,414 C65,404 70,400 76,398', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M662,449 C665,439 670,435 676,433', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M291,433 C294,423 299,419 305,417', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M684,423 C687,413 692,409 698,407', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M23,453 C26,443 31,439 37,437', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M363,378 C366,368 371,364 377,362', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M625,364 C628,354 633,350 639,348', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M505,350 C508,340 513,336 519,334', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M223,408 C226,398 231,394 237,392', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M132,398 C135,388 140,384 146,382', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M407,435 C410,425 415,421 421,419', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M508,355 C511,345 516,341 522,339', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M170,449 C173,439 178,435 184,433', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M411,406 C414,396 419,392 425,390', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M140,445 C143,435 148,431 154,429', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M563,406 C566,396 571,392 577,390', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M723,441 C726,431 731,427 737,425', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M367,432 C370,422 375,418 381,416', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M236,373 C239,363 244,359 250,357', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M84,380 C87,370 92,366 98,364', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M154,394 C157,384 162,380 168,378', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M674,394 C677,384 682,380 688,378', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M12,459 C15,449 20,445 26,443', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M603,381 C606,371 611,367 617,365', fill='none', stroke=P.MOSS_DARK, stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(rect(160, 40, 6, 160, fill=P.WOOD_DARK))
    d.add(path('M166,46 C200,36 220,60 256,48 L246,66 L256,84 C220,94 200,70 166,80 Z', fill='#c8402e'))
    d.add(rect(640, 40, 6, 160, fill=P.WOOD_DARK))
    d.add(path('M646,46 C680,36 700,60 736,48 L726,66 L736,84 C700,94 680,70 646,80 Z', fill='#2f64b0'))
    d.add(path('M20,150 C80,140 140,160 200,146 C220,142 226,130 214,126', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M420,130 C480,120 540,140 600,126 C620,122 626,110 614,106', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M250,300 C310,290 370,310 430,296 C450,292 456,280 444,276', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M600,320 C660,310 720,330 780,316 C800,312 806,300 794,296', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def _room2_drawing():
    d = Doc(800, 480)
    d.define('wall', G.WALL)
    d.define('floor', G.FLOOR)
    d.add(rect(0, 0, 800, 480, fill='url(#wall)'))
    d.add(line(0, 0, 0, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(40, 0, 40, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(80, 0, 80, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(120, 0, 120, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(160, 0, 160, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(200, 0, 200, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(240, 0, 240, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(280, 0, 280, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(320, 0, 320, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(360, 0, 360, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(400, 0, 400, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(440, 0, 440, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(480, 0, 480, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(520, 0, 520, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(560, 0, 560, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(600, 0, 600, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(640, 0, 640, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(680, 0, 680, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(720, 0, 720, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(line(760, 0, 760, 370, stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round', opacity=0.6))
    d.add(rect(0, 0, 800, 40, fill=P.WOOD_DARK))
    d.add(path('M0,40 L400,0 L800,40', fill='none', stroke=P.WOOD_DARK, stroke_width=14, stroke_linecap='round', stroke_linejoin='round'))
    d.add(rect(234, 40, 12, 330, fill=P.WOOD_DARK))
    d.add(rect(554, 40, 12, 330, fill=P.WOOD_DARK))
    d.add(rect(0, 370, 800, 110, fill='url(#floor)'))
    d.add(line(0, 395, 800, 395, stroke='#2e1c10', stroke_width=2, stroke_linecap='round', opacity=0.7))
    d.add(line(0, 425, 800, 425, stroke='#2e1c10', stroke_width=2, stroke_linecap='round', opacity=0.7))
    d.add(line(0, 455, 800, 455, stroke='#2e1c10', stroke_width=2, stroke_linecap='round', opacity=0.7))
    # The lamp over the hall hangs on its own (hall_lamp): a tap on it answers like the shields.
    d.add(ellipse(400, 330, 200, 30, fill='#ffb24a', fill_opacity=0.15))
    return d


def _room3_drawing():
    d = Doc(800, 480)
    d.define('sky', G.SKY)
    d.define('bat', G.BAT)
    d.add(rect(0, 0, 800, 480, fill='url(#sky)'))
    clouds(d)
    d.add(path('M0,300 C200,280 600,300 800,285 L800,480 L0,480 Z', fill='#5f86a0'))
    d.add(path('M0,240 C120,220 220,250 330,232 L330,300 L0,300 Z', fill='#5f7f45', opacity=0.7))
    d.add(rect(0, 210, 800, 170, fill='url(#bat)'))
    d.add(rect(0, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(80, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(160, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(240, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(320, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(400, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(480, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(560, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(640, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(720, 170, 50, 44, fill='url(#bat)', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    d.add(rect(-30, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(30, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(90, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(150, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(210, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(270, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(330, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(390, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(450, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(510, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(570, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(630, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(690, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(750, 230, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(0, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(60, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(120, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(180, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(240, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(300, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(360, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(420, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(480, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(540, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(600, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(660, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(720, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(780, 260, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(-30, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(30, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(90, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(150, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(210, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(270, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(330, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(390, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(450, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(510, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(570, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(630, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(690, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(750, 290, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(0, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(60, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(120, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(180, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(240, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(300, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(360, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(420, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(480, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(540, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(600, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(660, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(720, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(780, 320, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(-30, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(30, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(90, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(150, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(210, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(270, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(330, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(390, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(450, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(510, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(570, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(630, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(690, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(rect(750, 350, 58, 28, fill='none', rx=2, stroke=P.STONE_DARK, stroke_width=1.5))
    # The tower wall in the afternoon: tooling on its stones, the sun warm on its left, the shade
    # the battlements cast along its top and gathering at its foot, moss where the rain runs.
    d.add(L.grain('tower_wall', 0, 214, 800, 158, 80, P.STONE_DARK, sw=1.5, length=(5, 12), angle=(-35, 35), op=0.35))
    d.add(L.pool(d, 'tower_sun', 200, 260, 420, 150, '#fff0c0', 0.28))
    d.add(rect(0, 210, 800, 30, fill=d.lin('merlon_shade', [(0, P.INK, 0.35), (1, P.INK, 0)])))
    d.add(L.shade(d, 'tower_foot', 0, 318, 800, 58, 0.38))
    d.add(path('M0,375 C20,350 40,362 60,345 C80,360 96,352 110,375 Z M740,375 C752,356 770,364 784,348 C794,360 800,356 800,375 Z',
               fill=P.MOSS, opacity=0.55))
    d.add(rect(0, 375, 800, 105, fill=d.lin('tower_floor', [(0, '#6a665e'), (1, P.STONE_DARK)])))
    d.add(line(0, 375, -30, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(50, 375, 20, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(100, 375, 70, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(150, 375, 120, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(200, 375, 170, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(250, 375, 220, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(300, 375, 270, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(350, 375, 320, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(400, 375, 370, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(450, 375, 420, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(500, 375, 470, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(550, 375, 520, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(600, 375, 570, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(650, 375, 620, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(700, 375, 670, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(line(750, 375, 720, 480, stroke='#3a3834', stroke_width=2, stroke_linecap='round'))
    d.add(path('M40,110 C100,100 160,120 220,106 C240,102 246,90 234,86', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M430,90 C490,80 550,100 610,86 C630,82 636,70 624,66', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M200,150 C260,140 320,160 380,146 C400,142 406,130 394,126', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    rampart_light(d)
    tower_depth(d)
    return d


# What stands on the tower's walkway: its left, right, top and the ground it stands on.
TOWER_THINGS = [(72, 168, 290, 372), (183, 297, 288, 372), (305, 415, 300, 373), (509, 604, 302, 363),
                (627, 685, 305, 374), (697, 771, 176, 380)]
TOWER_FLOOR = 346   # where the walkway meets the wall: the things stand in front of it
TOWER_VANISH = (400, 120)


def tower_depth(d):
    """The walkway in depth and the beacon's fire on it: flagstones whose joints run away to a
    point over the mast and whose courses close up towards the wall, the wall's foot behind the
    things that stand on the walkway, the fire's warm light on the wall and the floor round the
    brazier, and each thing's shadow thrown on the wall away from the fire."""
    top, (vx, vy) = TOWER_FLOOR, TOWER_VANISH
    # Each stone's top edge lit by the sky, its foot in shade: one path each.
    lit_edges, foot_edges = [], []
    for row, y in enumerate(range(230, top, 30)):
        for x in range(-30 if row % 2 == 0 else 0, 800, 60):
            lit_edges.append(f'M{x + 4},{y + 2} L{x + 54},{y + 2}')
            foot_edges.append(f'M{x + 4},{y + 26} L{x + 54},{y + 26}')
    d.add(path(' '.join(lit_edges), fill='none', stroke=P.WHITE, stroke_width=1.6, opacity=0.35))
    d.add(path(' '.join(foot_edges), fill='none', stroke=P.INK, stroke_width=2, opacity=0.22))
    # The thrown shadows, on the wall to the right of each thing, longer the further it is from
    # the fire; drawn before the floor, so they stop at the wall's foot.
    fire = 120
    thrown = d.lin('thrown_shadow', [(0, P.INK, 0), (0.45, P.INK, 0.1), (1, P.INK, 0.24)])
    for left, right, t, _ in TOWER_THINGS[1:]:
        off = 10 + (left - fire) * 0.03
        d.add(rect(left + off, t - 6, right - left, top - t + 6, rx=12, fill=thrown))
    # The walkway: lit where it meets the wall, darker towards the viewer.
    d.add(rect(0, top, 800, 480 - top, fill=d.lin('tower_walk', [(0, '#8c877d'), (0.35, '#6e6a62'), (1, '#45423d')])))
    joints = []
    for xf in range(-420, 1260, 64):
        xn = vx + (xf - vx) * (480 - vy) / (top - vy)
        joints.append(f'M{xf},{top} L{xn:.1f},480')
    courses = ' '.join(f'M0,{y} L800,{y}' for y in (354, 364, 377, 395, 420, 452))
    d.add(path(' '.join(joints) + ' ' + courses, fill='none', stroke='#34322e', stroke_width=1.6, opacity=0.75))
    d.add(L.grain('tower_walk', 0, top + 2, 800, 130, 70, '#34322e', sw=1.2, length=(4, 9), angle=(-10, 10), op=0.35))
    # The wall's foot: a dark seam where the floor meets it, the floor's lit lip in front of it.
    d.add(rect(0, top - 8, 800, 8, fill=d.lin('wall_foot_seam', [(0, P.INK, 0), (1, P.INK, 0.45)])))
    d.add(line(0, top + 1, 800, top + 1, stroke=P.WHITE, stroke_width=1.5, opacity=0.3))
    # The beacon's fire: warm on the wall over and beside the brazier and on the flags before it.
    d.add(L.pool(d, 'fire_wall', 120, 280, 250, 140, '#ff9a30', 0.6))
    d.add(L.pool(d, 'fire_floor', 140, 370, 280, 50, '#ffa040', 0.55))


def rampart_light(d):
    """The rampart under an open sky: the light falls from above, so the merlons' tops and the
    wall's coping are lit and their undersides dark, the wall dims downwards, and the walkway's
    paving runs away from the wall in courses, brightest where the sky reaches it."""
    # The merlons' lit tops and the shade down their right sides, each set in one path.
    tops = ' '.join(f'M{x + 3},172 L{x + 47},172' for x in range(0, 800, 80))
    sides = ' '.join(f'M{x + 44},176 L{x + 44},212' for x in range(0, 800, 80))
    d.add(path(tops, fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', opacity=0.45))
    d.add(path(sides, fill='none', stroke=P.INK, stroke_width=5, opacity=0.22))
    # The coping along the wall's top edge: a dressed course standing out, lit on top, its
    # shadow on the stones under it.
    d.add(rect(0, 206, 800, 12, fill='#a29c92', stroke=P.STONE_DARK, stroke_width=1.5))
    d.add(line(0, 207, 800, 207, stroke=P.WHITE, stroke_width=2, opacity=0.5))
    d.add(rect(0, 218, 800, 10, fill=d.lin('coping_shadow', [(0, P.INK, 0.38), (1, P.INK, 0)])))
    # Sky light from above over the whole face: clear at the top, dimmer towards the walkway.
    d.add(rect(0, 228, 800, 147, fill=d.lin('rampart_sky', [(0, P.WHITE, 0.1), (0.5, P.WHITE, 0), (1, P.INK, 0.12)])))
    # The walkway: courses of paving across the flagstones' joints, a lit strip where the sky
    # falls on it by the wall, and its far edge darker towards the viewer.
    d.add(path('M0,398 L800,398 M0,426 L800,426 M0,458 L800,458', fill='none', stroke='#3a3834', stroke_width=2, opacity=0.7))
    d.add(rect(0, 376, 800, 20, fill=d.lin('walk_lit', [(0, '#fff0c0', 0.22), (1, '#fff0c0', 0)])))
    d.add(rect(0, 430, 800, 50, fill=d.lin('walk_near', [(0, P.INK, 0), (1, P.INK, 0.3)])))


def clouds(d):
    """The three clouds of the fort's sky."""
    d.add(path('M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z', fill=P.WHITE, opacity=0.8))
    d.add(path('M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z', fill=P.WHITE, opacity=0.8))
    d.add(path('M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z', fill=P.WHITE, opacity=0.8))


def hall_wall(d):
    """The hall's close-ups' backdrop: the timber wall of upright planks over the oak floor."""
    d.define('wall', G.WALL)
    d.define('floor', G.FLOOR)
    d.add(rect(0, 0, 800, 480, fill='url(#wall)'))
    for x in range(0, 800, 60):
        d.add(line(x, 0, x, 380, stroke=P.WOOD_DARK, stroke_width=3, stroke_linecap='round', opacity=0.6))
    # Grain down the planks, the hall's lamp light warm on the wall's middle, shade at its foot.
    d.add(L.grain('hall_wall', 4, 6, 790, 360, 90, '#2a1a0e', sw=1.4, length=(10, 30), angle=(86, 94), op=0.28))
    d.add(L.pool(d, 'lamp', 400, 150, 420, 230, '#ffd890', 0.2))
    d.add(L.shade(d, 'wall_foot', 0, 320, 800, 60, 0.4))
    d.add(rect(0, 380, 800, 100, fill='url(#floor)'))
    d.add(path(d='M0,404 L800,404 M0,436 L800,436 M0,468 L800,468', fill='none', stroke=P.INK, stroke_width=2, opacity=0.35))
    d.add(rect(0, 380, 800, 6, fill=P.WHITE, opacity=0.08))


def yard_fence(d, part=None):
    """The yard's close-ups' backdrop: the palisade under the windy sky, on the turf, with the
    part of the yard each thing stands by (`part`): the gate's stone jamb by the weapon chest,
    the red flag's pole behind the hay cart, the blue flag's behind the tile board, the gate
    house's rain spout over the barrel, and the palisade's pointed tops and the moor beyond
    them behind the standing stone."""
    d.define('sky', G.SKY)
    d.define('grass', G.GRASS)
    d.add(rect(0, 0, 800, 480, fill='url(#sky)'))
    clouds(d)
    d.add(path('M0,200 C200,160 500,210 800,170 L800,480 L0,480 Z', fill='#7d9a5a'))
    top = 60
    if part == 'stakes':
        # Seen from further off: the moor rolling away over the stakes' points.
        top = 150
        d.add(path('M0,190 C160,150 300,176 460,156 C600,140 700,166 800,150 L800,300 L0,300 Z', fill='#8e6a9c', opacity=0.5))
        d.add(path(' '.join(f'M{x},{top} L{x + 19},{top - 22} L{x + 38},{top} Z' for x in range(0, 800, 40)), fill=P.WOOD_DARK))
    for i, x in enumerate(range(0, 800, 40)):
        d.add(rect(x, top, 38, 360 - top, fill=P.WOOD_LIGHT if i % 2 else P.WOOD, rx=4))
    # The palisade lit from the sky above, its grain, and shade where it meets the turf; blades
    # of grass over the turf.
    d.add(rect(0, 60, 800, 130, fill=d.lin('fence_sky', [(0, P.WHITE, 0.22), (1, P.WHITE, 0)])))
    d.add(L.grain('yard_fence', 4, 70, 790, 270, 80, '#2a1a0e', sw=1.4, length=(10, 28), angle=(86, 94), op=0.3))
    d.add(L.shade(d, 'fence_foot', 0, 280, 800, 62, 0.45))
    if part == 'jamb':
        # The gate's stone jamb at the left, its blocks dressed and lit from above.
        d.add(rect(0, 20, 118, 340, fill='#8a857c', stroke=P.STONE_DARK, stroke_width=3))
        d.add(path(' '.join(f'M0,{y} L118,{y}' for y in range(68, 360, 48)) + ' ' +
                   ' '.join(f'M{58 if (y // 48) % 2 else 30},{y} L{58 if (y // 48) % 2 else 30},{y + 48}' for y in range(20, 340, 48)),
                   fill='none', stroke=P.STONE_DARK, stroke_width=2))
        d.add(rect(0, 20, 118, 340, fill=L.round_light(d)))
        d.add(rect(118, 20, 22, 340, fill=d.lin('jamb_cast', [(0, P.INK, 0.35), (1, P.INK, 0)], x2=1, y2=0)))
    elif part in ('flag_red', 'flag_blue'):
        x = 630 if part == 'flag_red' else 610
        colour = '#c8402e' if part == 'flag_red' else '#2f64b0'
        d.add(rect(x, 0, 10, 356, fill=P.WOOD_DARK, rx=3))
        d.add(rect(x + 1, 0, 3, 356, fill=P.WHITE, opacity=0.25))
        d.add(path(f'M{x + 10},40 C{x + 40},30 {x + 60},52 {x + 92},40 L{x + 86},70 C{x + 58},82 {x + 38},62 {x + 10},76 Z', fill=colour))
    elif part == 'spout':
        # The gate house's eave over the barrel: its boards along the top, a wooden spout out
        # of it above the barrel's lid.
        d.add(rect(0, 0, 800, 58, fill=P.WOOD_DARK))
        d.add(line(0, 56, 800, 56, stroke=P.WOOD, stroke_width=4))
        d.add(rect(0, 58, 800, 10, fill=d.lin('eave_shade', [(0, P.INK, 0.4), (1, P.INK, 0)])))
        d.add(path('M220,54 L316,54 L324,74 L228,74 Z', fill=P.WOOD, stroke=P.WOOD_DARK, stroke_width=2))
        d.add(path('M310,78 L310,88 M312,96 L312,100', fill='none', stroke='#9ac0d8', stroke_width=3, stroke_linecap='round', opacity=0.85))
    d.add(rect(0, 340, 800, 140, fill='url(#grass)'))
    d.add(L.grain('yard_turf', 0, 350, 800, 125, 90, P.MOSS_DARK, sw=2, length=(8, 16), angle=(-110, -70), op=0.45))
    d.add(path('M30,120 C90,110 150,130 210,116 C230,112 236,100 224,96', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M520,90 C580,80 640,100 700,86 C720,82 726,70 714,66', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))


def stone_wall(d):
    """The close-ups' backdrop: the fort's batten light over rows of dressed stone, every other
    row set half a stone along."""
    d.define('bat', G.BAT)
    d.add(rect(0, 0, 800, 480, fill='url(#bat)'))
    for row in range(9):
        for x in range(-45 * (row % 2), 800, 90):
            d.add(rect(x, row * 45, 88, 43, fill='none', rx=3, stroke=P.STONE_DARK, stroke_width=2))
    # Tooling on the dressed faces, and daylight from above fading down the wall.
    d.add(L.grain('stone_wall', 4, 4, 792, 400, 90, P.STONE_DARK, sw=1.6, length=(6, 14), angle=(-30, 30), op=0.3))
    d.add(L.pool(d, 'daylight', 400, 40, 520, 260, P.WHITE, 0.22))


def sun_and_shade(d):
    """The yard's close-ups in the afternoon sun: its warmth from the upper left, the palisade's
    shade deepening to the right."""
    return [L.pool(d, 'sun_warm', 170, 120, 420, 260, '#fff0c0', 0.3),
            rect(0, 0, 800, 400, fill=d.lin('fence_shade', [(0, P.INK, 0), (0.55, P.INK, 0), (1, P.INK, 0.28)], x2=1, y2=0))]


def cu_hall():
    d = Doc(800, 480)
    hall_wall(d)
    return d


def cu_p10():
    d = Doc(800, 480)
    stone_wall(d)
    d.add(rect(0, 385, 800, 95, fill=P.STONE_DARK))
    d.add(g(
        rect(2, 24, 116, 54, fill='#3a5a7a', rx=5, stroke='#1a2a3a', stroke_width=3),
        path('M2,26 C2,2 118,2 118,26 Z', fill='#4a6a8a', stroke='#1a2a3a', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'),
        rect(2, 38, 116, 8, fill='#9c7426'),
        rect(40, 32, 40, 28, fill=P.IRON_DARK, rx=3, stroke=P.BRASS, stroke_width=2),
        rect(45, 40, 5, 12, fill=P.BRASS),
        rect(53, 40, 5, 12, fill=P.BRASS),
        rect(61, 40, 5, 12, fill=P.BRASS),
        rect(69, 40, 5, 12, fill=P.BRASS),
        transform='translate(90,40) scale(5.166666666666667,4.3125)'))
    return d


def cu_p11():
    d = Doc(800, 480)
    stone_wall(d)
    d.add(rect(0, 385, 800, 95, fill=P.STONE_DARK))
    return d


def cu_p12():
    d = Doc(800, 480)
    stone_wall(d)
    d.add(rect(0, 385, 800, 95, fill=P.STONE_DARK))
    d.add(g(
        rect(30, 10, 10, 315, fill=P.WOOD, rx=3),
        rect(8, 40, 54, 8, fill=P.WOOD_LIGHT, rx=3),
        circle(35, 10, 6, fill=P.BRASS),
        path('M40,60 L62,66 L40,72 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M40,86 L62,92 L40,98 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M40,112 L62,118 L40,124 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M40,138 L62,144 L40,150 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M40,164 L62,170 L40,176 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M40,190 L62,196 L40,202 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M40,216 L62,222 L40,228 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M40,242 L62,248 L40,254 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M40,268 L62,274 L40,280 Z', fill='#a09a90', stroke='#5a5650', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'),
        path('M62,40 C70,30 60,20 70,10', fill='none', stroke='#c8402e', stroke_width=4, stroke_linecap='round', stroke_linejoin='round'),
        transform='translate(330,0) scale(2.0,1.2)'))
    return d


def cu_p13():
    d = Doc(800, 480)
    hall_wall(d)
    # The cupboard's middle, the lock plate filling the view: the room's picture at the scale
    # that makes its plate the lock's own.
    px, py, pw, ph = objects.CUPBOARD_PLATE
    k = 560 / pw
    d.add(soft_shadow(400, 470, 330, 22, strength=0.4))
    d.add(g(*objects.cupboard_parts(d), transform=f'translate({120 - px * k:.2f},{215 - (py + ph / 2) * k:.2f}) scale({k:.4f})'))
    return d


def cu_p14():
    d = Doc(800, 480)
    hall_wall(d)
    d.add(g(
        rect(2, 16, 96, 52, fill='#7a4a2a', rx=5, stroke=P.WOOD_DARK, stroke_width=3),
        rect(2, 4, 96, 18, fill=P.WOOD_LIGHT, rx=5, stroke=P.WOOD_DARK, stroke_width=3),
        rect(40, 18, 20, 20, fill=P.IRON_DARK, rx=3, stroke=P.BRASS, stroke_width=2),
        transform='translate(90,60) scale(6.2,4.642857142857143)'))
    # As the hall shows the trunk: the lock's brass shackle standing over its plate, and the two
    # carved waves low on the front, left and right, below the plate.
    d.add(path('M374,124 L374,104 C374,80 426,80 426,104 L426,124', fill='none', stroke=P.WOOD_DARK, stroke_width=16, stroke_linecap='round'))
    d.add(path('M374,124 L374,104 C374,80 426,80 426,104 L426,124', fill='none', stroke=P.BRASS, stroke_width=10, stroke_linecap='round'))
    d.add(path('M150,342 C190,322 240,362 290,342 M510,342 C550,322 600,362 650,342', fill='none', stroke='#e0c090', stroke_width=12, stroke_linecap='round', stroke_linejoin='round'))
    return d


def cu_p15():
    """The wind-rose box: its front fills the view, the wind rose set in it above the lock's
    plate, as the hall shows it above the lock."""
    d = Doc(800, 480)
    hall_wall(d)
    d.add(path('M90,400 L90,80 C90,44 710,44 710,80 L710,400 Z', fill=P.STONE_DARK))
    d.add(rect(130, 50, 540, 345, fill=P.WOOD_LIGHT, rx=16, stroke=P.WOOD_DARK, stroke_width=6))
    d.add(L.grain('windbox_face', 140, 60, 520, 320, 40, P.WOOD_DARK, sw=1.4, length=(12, 30), angle=(-4, 4), op=0.35))
    d.add(rect(134, 54, 532, 120, rx=14, fill=d.lin('windbox_sheen', [(0, P.WHITE, 0.22), (1, P.WHITE, 0)])))
    d.add(circle(400, 86, 34, fill='#efe6d2', stroke=P.WOOD_DARK, stroke_width=4))
    d.add(polygon('400,56 406,86 400,116 394,86', fill='#3b4450'))
    d.add(polygon('370,86 400,81 430,86 400,91', fill='#8a8070'))
    d.add(L.shade(d, 'windbox_foot', 134, 320, 532, 72, 0.4))
    return d


def cu_p16():
    d = Doc(800, 480)
    yard_fence(d, 'jamb')
    d.add(g(
        rect(4, 30, 92, 52, fill=P.WOOD, rx=5, stroke=P.WOOD_DARK, stroke_width=3),
        path('M4,32 C4,6 96,6 96,32 Z', fill=P.WOOD_LIGHT, stroke=P.WOOD_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'),
        rect(4, 44, 92, 8, fill='#4a5058'),
        rect(42, 36, 16, 20, fill=P.IRON_DARK, rx=3, stroke=P.BRASS, stroke_width=2),
        circle(50, 46, 3, fill=P.BRASS),
        line(20, 14, 20, 80, stroke='#4a5058', stroke_width=4, stroke_linecap='round'),
        line(80, 14, 80, 80, stroke='#4a5058', stroke_width=4, stroke_linecap='round'),
        transform='translate(100,50) scale(6.0,3.9411764705882355)'))
    return d


def cu_p17():
    d = Doc(800, 480)
    stone_wall(d)
    d.add(rect(0, 385, 800, 95, fill=P.STONE_DARK))
    return d


def cu_p18():
    d = Doc(800, 480)
    stone_wall(d)
    d.add(rect(0, 385, 800, 95, fill=P.STONE_DARK))
    d.add(g(
        g(
            rect(10, 40, 90, 72, fill='#4a5058', rx=5, stroke=P.IRON_DARK, stroke_width=3),
            path('M0,40 L110,40 L98,20 L12,20 Z', fill='#6e7680', stroke=P.IRON_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'),
            *objects.brazier_fire(d),
            rect(38, 58, 34, 30, fill=P.IRON_DARK, rx=3, stroke=P.BRASS, stroke_width=2),
            circle(45, 73, 2.5, fill=P.BRASS),
            circle(52, 73, 2.5, fill=P.BRASS),
            circle(59, 73, 2.5, fill=P.BRASS),
            circle(66, 73, 2.5, fill=P.BRASS),
            transform='translate(5,12) scale(0.9)'),
        transform='translate(110,40) scale(5.2727272727272725,3.0)'))
    return d


def cu_p19():
    """The crows' nest near, as the tower shows it: against the open sky, the battlements'
    merlons below it."""
    d = Doc(800, 480)
    d.define('sky', G.SKY)
    d.define('bat', G.BAT)
    d.add(rect(0, 0, 800, 480, fill='url(#sky)'))
    clouds(d)
    for x in range(-60, 800, 200):
        d.add(rect(x, 318, 130, 80, fill='url(#bat)', rx=4, stroke=P.STONE_DARK, stroke_width=3))
        d.add(line(x + 6, 322, x + 124, 322, stroke=P.WHITE, stroke_width=3, stroke_linecap='round', opacity=0.45))
    d.add(rect(0, 390, 800, 90, fill='url(#bat)'))
    d.add(line(0, 390, 800, 390, stroke=P.STONE_DARK, stroke_width=3))
    d.add(g(*objects.nest_parts(d), transform='translate(242.85714285714286,140.0) scale(3.142857142857143)'))
    return d


def cu_p20():
    d = Doc(800, 480)
    hall_wall(d)
    d.add(g(
        ellipse(75, 88, 72, 20, fill=P.STONE_DARK),
        ellipse(75, 84, 66, 16, fill='#2a2420'),
        ellipse(9, 86, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        ellipse(14.023950854255077, 88.29610059419053, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        ellipse(28.330952441687863, 90.24264068711929, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        ellipse(49.74289346390407, 91.54327719506772, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        ellipse(75, 92, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        ellipse(100.25710653609592, 91.54327719506772, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        ellipse(121.66904755831213, 90.24264068711929, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        ellipse(135.97604914574492, 88.29610059419053, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        ellipse(141, 86, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2),
        path('M50,84 C40,60 60,50 56,30 C70,44 66,56 76,62 C78,46 86,40 84,20 C100,40 104,62 96,84 Z', fill='#f08a24'),
        path('M62,84 C58,70 68,64 68,52 C76,62 76,70 82,72 C86,66 88,62 88,56 C94,68 94,76 88,84 Z', fill='#ffd25a'),
        path('M70,18 C60,8 80,2 72,-10', fill='none', stroke='#d0ccc4', stroke_width=4, stroke_linecap='round', stroke_linejoin='round', opacity=0.6),
        transform='translate(195.45454545454547,90.0) scale(2.727272727272727)'))
    return d


def cu_p21():
    d = Doc(800, 480)
    yard_fence(d, 'flag_red')
    d.add(*sun_and_shade(d))
    # Only what the yard shows of it: hay spilled on the turf under it.
    d.add(soft_shadow(400, 388, 300, 18, strength=0.45))
    d.add(L.grain('hay_spill', 170, 372, 460, 22, 40, '#d9b45e', sw=2.5, length=(10, 22), angle=(-20, 20), op=0.8))
    d.add(g(*objects.cart_parts(d), transform='translate(190.0,62.0) scale(3.0)'))
    d.add(L.vignette(d, strength=0.32))
    return d


def cu_p22():
    d = Doc(800, 480)
    yard_fence(d, 'stakes')
    return d


def cu_p23():
    d = Doc(800, 480)
    stone_wall(d)
    d.add(rect(0, 385, 800, 95, fill=P.STONE_DARK))
    d.add(g(
        rect(2, 2, 71, 201, fill='#6a4a3a', rx=6, stroke=P.WOOD_DARK, stroke_width=3),
        rect(10, 12, 55, 182, fill='#7e5a44', rx=4, stroke=P.WOOD_DARK, stroke_width=2),
        path('M18,60 C30,40 50,40 58,30 L62,36 C52,48 34,52 24,68 Z', fill='#e8dcc0', stroke='#8a7a5a', stroke_width=2, stroke_linecap='round', stroke_linejoin='round'),
        rect(22, 100, 32, 30, fill=P.IRON_DARK, rx=3, stroke=P.BRASS, stroke_width=2),
        circle(28, 115, 2.5, fill=P.BRASS),
        circle(35, 115, 2.5, fill=P.BRASS),
        circle(42, 115, 2.5, fill=P.BRASS),
        circle(49, 115, 2.5, fill=P.BRASS),
        transform='translate(160,30) scale(6.4,1.7317073170731707)'))
    return d


def cu_p24():
    d = Doc(800, 480)
    hall_wall(d)
    d.add(g(
        rect(2, 10, 106, 63, fill='#5a626c', rx=5, stroke=P.IRON_DARK, stroke_width=3),
        rect(2, 2, 106, 16, fill='#6e7680', rx=4, stroke=P.IRON_DARK, stroke_width=3),
        circle(10, 26, 3, fill='#c0c6cc'),
        circle(10, 64, 3, fill='#c0c6cc'),
        circle(100, 26, 3, fill='#c0c6cc'),
        circle(100, 64, 3, fill='#c0c6cc'),
        rect(36, 30, 38, 26, fill=P.IRON_DARK, rx=3, stroke=P.BRASS, stroke_width=2),
        rect(40, 38, 4, 10, fill=P.BRASS),
        rect(46, 38, 4, 10, fill=P.BRASS),
        rect(52, 38, 4, 10, fill=P.BRASS),
        rect(58, 38, 4, 10, fill=P.BRASS),
        rect(64, 38, 4, 10, fill=P.BRASS),
        rect(70, 38, 4, 10, fill=P.BRASS),
        transform='translate(80,50) scale(5.818181818181818,4.466666666666667)'))
    return d


def cu_p25():
    d = Doc(800, 480)
    yard_fence(d)
    return d


def cu_p5():
    d = Doc(800, 480)
    yard_fence(d, 'spout')
    d.add(*sun_and_shade(d))
    d.add(soft_shadow(400, 386, 180, 16, strength=0.45))
    d.add(g(*objects.barrel_parts(d), transform='translate(257.0,55.0) scale(4.4)'))
    d.add(L.vignette(d, strength=0.32))
    return d


def cu_p6():
    d = Doc(800, 480)
    stone_wall(d)
    d.add(rect(0, 385, 800, 95, fill=P.STONE_DARK))
    d.add(soft_shadow(400, 386, 160, 16, strength=0.45))
    d.add(g(*objects.basket_parts(d), transform='translate(261.33333333333337,65.0) scale(4.266666666666667)'))
    d.add(L.vignette(d, strength=0.32))
    return d


def cu_p7():
    d = Doc(800, 480)
    hall_wall(d)
    d.add(soft_shadow(400, 402, 90, 12, strength=0.4))
    # The loom below the banner band, on the floor; the wave tile lies on its base, as in the hall.
    d.add(g(*objects.loom_parts(d), transform='translate(340.9,50.0) scale(1.3132)'))
    return d


def cu_p8():
    d = Doc(800, 480)
    hall_wall(d)
    # The shelf at one scale both ways, so the pots keep the round bellies they have in the hall.
    d.add(soft_shadow(400, 396, 210, 10, strength=0.3))
    d.add(g(*objects.shelf_parts(d), transform='translate(205,0) scale(3.0)'))
    return d


def cu_p9():
    d = Doc(800, 480)
    yard_fence(d, 'flag_blue')
    return d


def cu_tower():
    d = Doc(800, 480)
    stone_wall(d)
    d.add(rect(0, 385, 800, 95, fill=P.STONE_DARK))
    return d


def cu_yard():
    d = Doc(800, 480)
    yard_fence(d)
    return d


def hills_view():
    d = Doc(460, 330)
    d.add(*objects.outside(d, 0, 0, 460, 330))
    d.add(path('M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z', fill=P.WHITE, opacity=0.8))
    d.add(path('M300,50 C330,26 370,26 390,44 C410,30 450,40 450,56 Z', fill=P.WHITE, opacity=0.7))
    d.add(path('M30,90 C90,80 150,100 210,86 C230,82 236,70 224,66', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    # The light of the open gate falling in along the track.
    d.add(path('M150,330 L250,200 L300,200 L330,330 Z', fill='#fff6d0', opacity=0.12))
    return d


def ridge(d):
    """The full screens' landscape: the windy sky over the turf ridge, and the fort on it."""
    d.define('sky', G.SKY)
    d.add(rect(0, 0, 800, 480, fill='url(#sky)'))
    clouds(d)
    d.add(circle(700, 90, 40, fill='#ffe8a0', fill_opacity=0.9))
    d.add(path('M0,360 C160,330 300,250 520,200 C640,176 720,190 800,210 L800,480 L0,480 Z', fill='#7d9a5a'))
    d.add(path('M0,410 C200,370 600,360 800,390 L800,480 L0,480 Z', fill='#5f7f45'))
    d.add(path('M0,450 C250,420 550,420 800,450 L800,480 L0,480 Z', fill='#44603a'))
    d.add(rect(572, 416, 12, 48, fill=P.WOOD_LIGHT, rx=2))
    d.add(rect(586, 410, 12, 54, fill=P.WOOD, rx=2))
    d.add(rect(600, 415, 12, 49, fill=P.WOOD_LIGHT, rx=2))
    d.add(rect(614, 409, 12, 55, fill=P.WOOD, rx=2))
    d.add(rect(628, 414, 12, 50, fill=P.WOOD_LIGHT, rx=2))
    d.add(rect(642, 408, 12, 56, fill=P.WOOD, rx=2))
    d.add(rect(656, 413, 12, 51, fill=P.WOOD_LIGHT, rx=2))
    d.add(rect(670, 407, 12, 57, fill=P.WOOD, rx=2))
    d.add(rect(684, 412, 12, 52, fill=P.WOOD_LIGHT, rx=2))
    d.add(rect(698, 406, 12, 58, fill=P.WOOD, rx=2))
    d.add(rect(712, 411, 12, 53, fill=P.WOOD_LIGHT, rx=2))
    d.add(rect(726, 416, 12, 48, fill=P.WOOD, rx=2))
    d.add(rect(740, 410, 12, 54, fill=P.WOOD_LIGHT, rx=2))
    d.add(rect(754, 415, 12, 49, fill=P.WOOD, rx=2))
    d.add(rect(768, 409, 12, 55, fill=P.WOOD_LIGHT, rx=2))
    d.add(rect(650, 370, 40, 90, fill='#77736c', rx=3))
    d.add(path('M644,370 L670,344 L696,370 Z', fill=P.STONE_DARK))
    d.add(rect(668, 314, 4, 34, fill=P.WOOD_DARK))
    d.add(path('M672,316 C690,310 702,324 722,316 L716,328 L722,340 C702,346 690,334 672,340 Z', fill='#c8402e'))
    d.add(path('M30,200 C90,190 150,210 210,196 C230,192 236,180 224,176', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M120,290 C180,280 240,300 300,286 C320,282 326,270 314,266', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M400,250 C460,240 520,260 580,246 C600,242 606,230 594,226', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M520,300 C580,290 640,310 700,296 C720,292 726,280 714,276', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    d.add(path('M260,60 C320,50 380,70 440,56 C460,52 466,40 454,36', fill='none', stroke=P.WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))


def title():
    d = Doc(800, 480)
    ridge(d)
    # A dark band of timber behind the game's name, which the title screen writes in cream: the
    # pale sky alone gives it too little to stand out from.
    # It lies under the name itself, between the banner band and the lessons' cards.
    d.add(rect(188, 44, 424, 78, fill=P.BARK, rx=39, opacity=0.82))
    d.add(rect(195, 51, 410, 64, fill='none', rx=32, stroke=P.BRASS, stroke_width=2, opacity=0.8))
    # The goal, beside the play button: the key, turned in the great gate, opens it onto the hills.
    d.add(rect(16, 336, 258, 112, fill=P.BARK, rx=16, opacity=0.85, stroke=P.BRASS, stroke_width=2))
    d.add(d.embed(items_key(), 20, 362, 0.6, prefix='goal_key_'))
    d.add(path('M80,392 L96,392 M90,386 L96,392 L90,398', fill='none', stroke=P.GOLD_LIGHT, stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    d.add(d.embed(objects.obj_gate(), 102, 344, 0.34, prefix='goal_shut_'))
    d.add(path('M180,392 L194,392 M188,386 L194,392 L188,398', fill='none', stroke=P.GOLD_LIGHT, stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    d.add(d.embed(objects.obj_gate(opened=True), 196, 344, 0.34, prefix='goal_open_'))
    return d


def items_key():
    import items
    return items.item_key1()


def instructions():
    d = Doc(800, 480)
    ridge(d)
    d.add(rect(60, 40, 680, 400, fill='#2a1c10', rx=18, stroke=P.BRASS, stroke_width=4, fill_opacity=0.88))
    return d


def gover():
    d = Doc(800, 480)
    ridge(d)
    # The score card stands clear of the shell's home button at the top left.
    d.add(rect(194, 50, 412, 390, fill='#2a1c10', rx=18, stroke=P.BRASS, stroke_width=4, fill_opacity=0.88))
    return d


def tapestry_flap():
    """The flap of cloth that hangs over the tapestry's pennants until they are first looked at
    near: the tapestry's crimson with a brass hem, folds, and a ring at its foot to lift it by."""
    d = Doc(360, 80)
    d.add(rect(0, 0, 360, 72, fill='#7a2a3a', rx=4, stroke='#3a1018', stroke_width=4))
    d.add(rect(8, 6, 344, 58, fill='#92384a', rx=3, stroke=P.BRASS, stroke_width=2.5))
    d.add(path('M60,8 C64,30 58,48 62,64 M150,8 C146,30 152,48 148,64 M240,8 C244,30 238,48 242,64 M320,8 C316,30 322,48 318,64',
               fill='none', stroke='#5a1a28', stroke_width=3, stroke_linecap='round', opacity=0.6))
    d.add(rect(0, 0, 360, 10, fill='#5a1a28', rx=4))
    d.add(circle(180, 70, 9, fill='none', stroke=P.BRASS, stroke_width=4))
    return d


def tapestry():
    d = Doc(300, 330)
    d.add(rect(10, 20, 280, 300, fill='#7a2a3a', rx=6, stroke='#3a1018', stroke_width=5))
    d.add(rect(24, 34, 252, 272, fill='#92384a', rx=4, stroke=P.BRASS, stroke_width=3))
    d.add(rect(0, 8, 300, 16, fill=P.WOOD_DARK, rx=6))
    d.add(path('M20,320 L26,340 L32,320', fill='#3a1018'))
    d.add(path('M44,320 L50,340 L56,320', fill='#3a1018'))
    d.add(path('M68,320 L74,340 L80,320', fill='#3a1018'))
    d.add(path('M92,320 L98,340 L104,320', fill='#3a1018'))
    d.add(path('M116,320 L122,340 L128,320', fill='#3a1018'))
    d.add(path('M140,320 L146,340 L152,320', fill='#3a1018'))
    d.add(path('M164,320 L170,340 L176,320', fill='#3a1018'))
    d.add(path('M188,320 L194,340 L200,320', fill='#3a1018'))
    d.add(path('M212,320 L218,340 L224,320', fill='#3a1018'))
    d.add(path('M236,320 L242,340 L248,320', fill='#3a1018'))
    d.add(path('M260,320 L266,340 L272,320', fill='#3a1018'))
    return d


# Where the objects that stand on the ground meet it in each room: (left, right, ground line) of
# the object's box on the 800 x 480 stage, as the hotspot rows of ../scenes.cpp place it. The room drawing puts
# a soft contact shadow there, so the objects drawn over it stand on the floor instead of
# floating in front of it. Objects hung on a wall (the tile board, the shelf, the doors) cast none.
GROUND = {
    "room1": [(20, 100, 358), (108, 238, 372), (250, 450, 365), (462, 522, 374), (532, 628, 374)],
    "room2": [(70, 190, 366), (205, 310, 374), (320, 465, 372), (475, 570, 372), (582, 667, 360)],
    "room3": [(68, 173, 372), (180, 300, 372), (305, 415, 373), (425, 490, 375), (509, 606, 363),
              (625, 687, 375)],
}


def lit(d, room):
    """A room with depth: contact shadows under what stands on the ground, and light falling from
    the upper middle that darkens towards the edges of the stage."""
    for left, right, ground in GROUND[room]:
        d.add(soft_shadow((left + right) / 2, ground - 2, (right - left) * 0.58, 9, P.INK, 0.4))
    d.add(rect(0, 0, 800, 480, fill=d.rad("edge_dark", [(0, P.INK, 0), (0.62, P.INK, 0), (1, P.INK, 0.42)],
                                           cx=0.5, cy=0.38, r=0.75)))
    return d


def room1():
    return lit(_room1_drawing(), "room1")


def room2():
    return lit(_room2_drawing(), "room2")


# The hall's two shields hang on their own: a tap on one gets the answer of a thing that holds
# nothing, so they are drawn apart from the wall.
def _shield(face):
    d = Doc(84, 84)
    d.add(circle(44, 46, 38, fill='#000000', opacity=0.25))
    d.add(circle(42, 42, 38, fill=face, stroke='#2a1c10', stroke_width=5))
    d.add(path('M16,30 C24,14 40,8 56,10', fill='none', stroke='#ffffff', stroke_width=4, stroke_linecap='round', opacity=0.3))
    d.add(circle(42, 42, 12, fill=P.BRASS, stroke='#9c7426', stroke_width=3))
    d.add(line(4, 42, 80, 42, stroke='#2a1c10', stroke_width=4, stroke_linecap='round'))
    return d


def shield_red():
    return _shield('#c8402e')


def shield_blue():
    return _shield('#2f64b0')


def hall_lamp():
    """The lamp hanging over the hall on its rod, its shade lit from below by its flame."""
    d = Doc(70, 56)
    d.add(line(35, 0, 35, 30, stroke='#4a5058', stroke_width=3, stroke_linecap='round'))
    d.add(ellipse(35, 52, 14, 4, fill='#ffd890', opacity=0.8))
    d.add(path('M5,30 L65,30 L55,50 L15,50 Z', fill='#4a5058', stroke='#4a5058', stroke_width=3, stroke_linejoin='round'))
    d.add(path('M9,31 L61,31', fill='none', stroke='#8a939c', stroke_width=2, stroke_linecap='round', opacity=0.7))
    return d


def room3():
    return lit(_room3_drawing(), "room3")


PICTURES = {
    'room1': room1,
    'room2': room2,
    'shield_red': shield_red,
    'shield_blue': shield_blue,
    'hall_lamp': hall_lamp,
    'room3': room3,
    'cu_hall': cu_hall,
    'cu_p10': cu_p10,
    'cu_p11': cu_p11,
    'cu_p12': cu_p12,
    'cu_p13': cu_p13,
    'cu_p14': cu_p14,
    'cu_p15': cu_p15,
    'cu_p16': cu_p16,
    'cu_p17': cu_p17,
    'cu_p18': cu_p18,
    'cu_p19': cu_p19,
    'cu_p20': cu_p20,
    'cu_p21': cu_p21,
    'cu_p22': cu_p22,
    'cu_p23': cu_p23,
    'cu_p24': cu_p24,
    'cu_p25': cu_p25,
    'cu_p5': cu_p5,
    'cu_p6': cu_p6,
    'cu_p7': cu_p7,
    'cu_p8': cu_p8,
    'cu_p9': cu_p9,
    'cu_tower': cu_tower,
    'cu_yard': cu_yard,
    'hills_view': hills_view,
    'title': title,
    'instructions': instructions,
    'gover': gover,
    'tapestry': tapestry,
    'tapestry_flap': tapestry_flap,
}


# Every close-up darkens towards its edges, as the rooms do: the thing looked at stands in the
# light.
def _in_light(draw):
    def drawn():
        d = draw()
        d.add(L.vignette(d))
        return d
    return drawn


for _name in [n for n in PICTURES if n.startswith('cu_')]:
    PICTURES[_name] = _in_light(PICTURES[_name])
